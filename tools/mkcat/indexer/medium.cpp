// mkcat index: names and totals shared by the image and directory readers.
#include "mkcat/indexer/medium.h"

#include <algorithm>

#include "console/input.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/language/dostime.h"

namespace mkcat {

// Builds the names, stamps and totals that go into a Medium, then cuts it to a catalogue's limits
// and counts it. keepwithin drops whole folders from the end of the list before it trims files and
// members, and both steps report through the medium's warnings. The cuts rely on the folder order,
// root first and parents before children, so no kept folder loses its parent.
std::string uppercase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(upcase(static_cast<unsigned char>(c)));
    return out;
}

std::string inside(const std::string& path, const std::string& name) {
    // The root already ends in a backslash: "\" gives "\X.COM", while "\UTIL" needs one added to
    // give "\UTIL\X.COM".
    return (path == "\\" ? path : path + "\\") + name;
}

std::string trimmed(std::string_view field) {
    size_t end = field.find_last_not_of(' ');
    return std::string(field.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

bool printable(std::string_view text) {
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and
        // accented names would be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool splitname(std::string_view full, Entry& e) {
    size_t dot = full.find('.');
    std::string_view name = full.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? "" : full.substr(dot + 1);
    // Checked before either field is written, so a refused name leaves the entry as it was.
    // "ARCHIVE.TAR.GZ" fails because its extension is taken as "TAR.GZ", six characters.
    if (name.empty() || name.size() > 8 || ext.size() > 3 || !printable(full)) return false;
    e.name = uppercase(name);
    e.ext = uppercase(ext);
    return true;
}

void setstamp(Entry& e, const struct tm& t) {
    // struct tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    e.date = dosdate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    e.time = t.tm_year + 1900 < 1980 ? 0 : dostime(t.tm_hour, t.tm_min, t.tm_sec);
}

// Saturates where a plain cast would wrap: 4294967296 becomes 4294967295, not 0.
uint32_t clamp32(uint64_t v) { return static_cast<uint32_t>(std::min<uint64_t>(v, 0xffffffff)); }

void settotals(Medium& m, uint64_t total, uint64_t free) {
    constexpr uint64_t kMost = 0xffffffff;
    if (total <= kMost) {
        m.total = static_cast<uint32_t>(total);
        m.free = static_cast<uint32_t>(free);
        return;
    }
    // The bytes in use are kept rather than the free ones: 5000000000 in total with 4000000000
    // free has 1000000000 in use, so 3294967295 is stored as free.
    uint64_t used = total - std::min(free, total);
    m.total = static_cast<uint32_t>(kMost);
    m.free = static_cast<uint32_t>(kMost - std::min(used, kMost));
    m.warnings.push_back("disk of " + std::to_string(total) + " bytes (" + std::to_string(used) +
                         " in use) stored as 4294967295 bytes, " + std::to_string(m.free) + " free");
}

std::string counted(uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string fullname(const Entry& e) { return e.ext.empty() ? e.name : e.name + "." + e.ext; }

std::string entrypath(const Folder& f, const Entry& e) { return inside(f.path, fullname(e)); }

namespace {

void keepsubdirs(Medium& m, size_t subdirs) {
    // The root is no subdirectory, hence the 1 added: with a limit of 1, folders 0 and 1 stay and
    // folder 2 is the one the warning names.
    if (m.folders.size() <= subdirs + 1) return;
    size_t files = 0;
    for (size_t i = subdirs + 1; i < m.folders.size(); ++i) files += m.folders[i].files.size();
    m.warnings.push_back("a catalogue holds " + std::to_string(subdirs) +
                         " subdirectories: " + shown(m.folders[subdirs + 1].path) + " and " +
                         counted(m.folders.size() - subdirs - 2, "more subdirectory", "more subdirectories") +
                         " left out, with " + counted(files, "file", "files"));
    m.folders.resize(subdirs + 1);
}

// An archive that passes the limit keeps the members that fit; the first
// file that does not fit is left out with every file after it.
void keepfiles(Medium& m, size_t files) {
    size_t entries = 0, dropped = 0;
    std::string first;     // the first entry cut
    bool inside = false;   // the cut is among an archive's members
    for (Folder& f : m.folders) {
        entries += f.comment.has_value();
        size_t kept = 0;
        // Once `first` is set the loop no longer runs, so later folders keep their place but lose
        // all their files.
        for (; first.empty() && kept < f.files.size(); ++kept) {
            Entry& e = f.files[kept];
            if (entries == files) {
                first = shown(entrypath(f, e));
                break;
            }
            size_t room = files - ++entries;
            if (e.members.size() > room) {
                first = shown(entrypath(f, e)) + " listed with " + std::to_string(room) + " of its " +
                        std::to_string(e.members.size()) + " members";
                inside = true;
                e.members.resize(room);
            }
            entries += e.members.size();
        }
        dropped += f.files.size() - kept;
        f.files.resize(kept);
    }
    if (first.empty()) return;
    // An archive cut among its members stays listed, so every dropped file is a further one.
    // Otherwise the file named is itself among the dropped, and one is taken off.
    std::string more =
        inside ? counted(dropped, "more file", "more files") : counted(dropped - 1, "more file", "more files");
    m.warnings.push_back("a catalogue holds " + std::to_string(files) + " files and members: " + first +
                         (inside ? ", and " : " and ") + more + " left out");
}

}   // namespace

void keepwithin(Medium& m, size_t files, size_t subdirs) {
    // Subdirectories go first, so files in a dropped folder neither use up the file limit nor
    // appear in the second warning.
    keepsubdirs(m, subdirs);
    keepfiles(m, files);
}

uint32_t countfiles(const Medium& m) {
    uint32_t n = 0;
    for (const Folder& f : m.folders) n += static_cast<uint32_t>(f.files.size());
    return n;
}

uint32_t countentries(const Medium& m) {
    uint32_t n = 0;
    for (const Folder& f : m.folders) {
        n += f.comment.has_value();
        for (const Entry& e : f.files) n += 1 + static_cast<uint32_t>(e.members.size());
    }
    return n;
}

}   // namespace mkcat
