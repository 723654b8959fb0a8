// mkcat index: names and totals shared by the image and directory readers.
#include "mkcat/indexer/medium.h"

#include <algorithm>

#include "console/input.h"

namespace mkcat {

// Name, total and count helpers that the disk readers share while filling a Medium. Names are
// checked and split before they are stored in an Entry, totals are fitted to 32 bits, and the
// counts walk the finished folders.
std::string uppercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(upcase(static_cast<unsigned char>(c)));
    return out;
}

// The root already ends in a backslash, so UTIL gives \UTIL there and DOCS under \UTIL gives
// \UTIL\DOCS.
std::string inside(const std::string& path, const std::string& name) {
    return (path == "\\" ? path : path + "\\") + name;
}

std::string trimmed(std::string_view field) {
    size_t end = field.find_last_not_of(' ');
    return std::string(field.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

bool printable(std::string_view text) {
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// On false, e is left untouched. A.TAR.GZ fails because all of TAR.GZ counts as the extension.
bool splitname(std::string_view full, Entry& e) {
    size_t dot = full.find('.');
    std::string_view name = full.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? "" : full.substr(dot + 1);
    if (name.empty() || name.size() > 8 || ext.size() > 3 || !printable(full)) return false;
    e.name = uppercase(name);
    e.ext = uppercase(ext);
    return true;
}

void settotals(Medium& m, uint64_t total, uint64_t free) {
    constexpr uint64_t kMost = 0xffffffff;
    if (total <= kMost) {
        m.total = static_cast<uint32_t>(total);
        m.free = static_cast<uint32_t>(free);
        return;
    }
    // Capping free at total keeps the unsigned subtraction from wrapping. With 5368709120 total
    // and 5000000000 free, 368709120 are used and 3926258175 are stored as free.
    uint64_t used = total - std::min(free, total);
    m.total = static_cast<uint32_t>(kMost);
    m.free = static_cast<uint32_t>(kMost - std::min(used, kMost));
    m.warnings.push_back("disk of " + std::to_string(total) + " bytes (" + std::to_string(used) +
                         " in use) stored as 4294967295 bytes, " + std::to_string(m.free) + " free");
}

uint32_t countfiles(const Medium& m) {
    uint32_t n = 0;
    for (const Folder& f : m.folders) n += static_cast<uint32_t>(f.files.size());
    return n;
}

uint32_t countentries(const Medium& m) {
    uint32_t n = 0;
    for (const Folder& f : m.folders) {
        for (const Entry& e : f.files) n += 1 + static_cast<uint32_t>(e.members.size());
    }
    return n;
}

}  // namespace mkcat
