// mkcat index of a FAT12 or FAT16 image: the label, the totals from the
// FAT, and every directory from the root down, in the order the entries
// stand on the disk.
#include <cstdint>
#include <limits>
#include <set>

#include "mkcat/indexer/fat.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

namespace {

constexpr size_t kEntry = 32;
constexpr uint8_t kVolume = 0x08, kDirectory = 0x10, kLongName = 0x0f;
constexpr uint8_t kDeleted = 0xe5, kDeletedStandIn = 0x05;

struct Walk {
    const Fat& fat;
    Medium& m;
    std::set<uint32_t> seen;   // first clusters of the subdirectories walked
};

// "NAME.EXT" of a directory entry.
std::string entryname(std::string_view d) {
    std::string name = trimmed(d.substr(0, 8)), ext = trimmed(d.substr(8, 3));
    if (!name.empty() && static_cast<uint8_t>(name[0]) == kDeletedStandIn) name[0] = static_cast<char>(kDeleted);
    return ext.empty() ? name : name + "." + ext;
}

void readmembers(Walk& w, Entry& e, uint32_t first, const std::string& where) {
    std::string fault;
    std::string bytes = readchain(w.fat, first, e.size, true, fault);
    if (fault.empty()) {
        addmembers(w.m, e, bytes, where);
    } else {
        w.m.warnings.push_back(where + ": cannot be read (" + fault + "), listed as a plain file");
    }
}

void walkdir(Walk& w, std::string_view entries, const std::string& path);

void walksubdir(Walk& w, const std::string& path, uint32_t first) {
    if (path.size() > kPathLimit) throw Error(path + ": subdirectory path longer than 254 characters");
    if (!w.seen.insert(first).second) throw Error(path + ": directory loop");
    std::string fault;
    std::string entries = readchain(w.fat, first, std::numeric_limits<uint64_t>::max(), false, fault);
    if (fault.empty() && entries.empty()) fault = "subdirectory without clusters";
    if (!fault.empty()) throw Error(path + ": " + fault);
    walkdir(w, entries, path);
}

// One entry of a directory: a file goes into `folder`, a subdirectory
// into `subdirs` to be walked after the files.
void takeentry(Walk& w, std::string_view d, size_t folder, std::vector<std::pair<std::string, uint32_t>>& subdirs) {
    const std::string& path = w.m.folders[folder].path;
    uint8_t attr = static_cast<uint8_t>(d[11]);
    if (attr & kVolume) {
        if (path == "\\" && w.m.volume.empty() && printable(d.substr(0, 11))) w.m.volume = trimmed(d.substr(0, 11));
        return;
    }
    Entry e;
    std::string full = entryname(d);
    if (!splitname(full, e)) {
        w.m.warnings.push_back(path + ": skipped an entry with an invalid name");
    } else if (attr & kDirectory) {
        subdirs.emplace_back(inside(path, full), le16(d, 26));
    } else {
        e.time = le16(d, 22);
        e.date = le16(d, 24);
        e.size = le32(d, 28);
        if (isarc(e)) readmembers(w, e, le16(d, 26), inside(path, full));
        w.m.folders[folder].files.push_back(std::move(e));
    }
}

void walkdir(Walk& w, std::string_view entries, const std::string& path) {
    size_t folder = w.m.folders.size();
    w.m.folders.push_back(Folder{path, {}});
    std::vector<std::pair<std::string, uint32_t>> subdirs;
    for (size_t at = 0; at + kEntry <= entries.size(); at += kEntry) {
        std::string_view d = entries.substr(at, kEntry);
        uint8_t first = static_cast<uint8_t>(d[0]);
        if (first == 0) break;
        if (first == kDeleted || first == '.' || static_cast<uint8_t>(d[11]) == kLongName) continue;
        takeentry(w, d, folder, subdirs);
    }
    for (const auto& [sub, first] : subdirs) walksubdir(w, sub, first);
}

// The label of the parameter block, when it has one (a blank one or
// "NO NAME" is none).
std::string bootlabel(std::string_view image) {
    if (image[38] != 0x29) return "";
    std::string label = trimmed(image.substr(43, 11));
    return label == "NO NAME" || !printable(label) ? "" : label;
}

uint32_t bytes32(uint64_t clusters, const Fat& f) {
    return static_cast<uint32_t>(std::min<uint64_t>(clusters * f.cluster_bytes, 0xffffffff));
}

}  // namespace

Medium readimage(std::string_view image) {
    Fat f = fatlayout(image);
    Medium m;
    uint64_t free = 0;
    for (uint32_t n = 2; n <= f.clusters + 1; ++n) free += fatentry(f, n) == 0;
    m.total = bytes32(f.clusters, f);
    m.free = bytes32(free, f);
    m.boot = le16(image, 510) == 0xaa55 ? 'Y' : 'N';
    Walk w{f, m, {}};
    walkdir(w, image.substr(f.root_at, f.root_bytes), "\\");
    if (m.volume.empty()) m.volume = bootlabel(image);
    return m;
}

}  // namespace mkcat
