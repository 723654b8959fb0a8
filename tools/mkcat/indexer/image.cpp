// mkcat index of a FAT12 or FAT16 image: the label, the totals from the
// FAT, and every directory from the root down, in the order the entries
// stand on the disk. Each chain is followed as far as its entry needs
// and takes its clusters for that entry: one that comes back to its own
// clusters is a loop, which is refused; one that comes to another entry's
// clusters is cross-linked, which is a warning naming both, and it is not
// followed from there.
#include "mkcat/indexer/image.h"

#include <cstdint>

#include "mkcat/indexer/codepage.h"
#include "mkcat/indexer/descript.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/fat.h"
#include "mkcat/indexer/littleendian.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/members.h"
#include "mkcat/indexer/view.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr size_t kEntry = 32;
constexpr uint64_t kMostEntries = 65536;   // of one directory, as DOS numbers them
constexpr uint8_t kVolume = 0x08, kDirectory = 0x10, kLongName = 0x0f;
constexpr uint8_t kDeleted = 0xe5, kDeletedStandIn = 0x05;
constexpr size_t kWhole = SIZE_MAX;

// Whose chain took a cluster: a folder, or file `file` of that folder.
struct Owner {
    size_t folder;
    size_t file;   // kWhole for the folder itself
};

struct Walk {
    const Fat& fat;
    ClusterMap map;
    Medium& m;
    std::vector<Owner> owners;   // owner n of the map is owners[n - 1]
    std::vector<size_t> open;    // the folders being walked, the root first
};

using Subdirs = std::vector<std::pair<std::string, uint32_t>>;   // path, first cluster

uint32_t newowner(Walk& w, Owner o) {
    w.owners.push_back(o);
    return static_cast<uint32_t>(w.owners.size());
}

// The path of an owner as messages show it.
std::string ownername(const Walk& w, uint32_t owner) {
    const Owner& o = w.owners[owner - 1];
    const Folder& f = w.m.folders[o.folder];
    if (o.file == kWhole) return shown(f.path);
    return shown(entrypath(f, f.files[o.file]));
}

bool isopen(const Walk& w, uint32_t owner) {
    const Owner& o = w.owners[owner - 1];
    for (size_t folder : w.open) {
        if (o.file == kWhole && o.folder == folder) return true;
    }
    return false;
}

std::string crosslink(const Walk& w, const Chain& chain) {
    return "cross-linked with " + ownername(w, chain.other) + " at cluster " + std::to_string(chain.at);
}

uint64_t clustersfor(const Walk& w, uint64_t bytes) { return (bytes + w.fat.cluster_bytes - 1) / w.fat.cluster_bytes; }

// What keeps a file's chain from holding the file; "" when nothing does.
std::string filefault(const Walk& w, const Chain& chain, uint64_t needed) {
    switch (chain.end) {
        case Chain::End::crossed: return crosslink(w, chain);
        case Chain::End::broken: return chain.fault;
        default: break;
    }
    return chain.clusters.size() < needed ? "cluster chain shorter than the file" : "";
}

// A file into its folder, its chain followed for its size. A size larger
// than the disk becomes the bytes of its chain.
void takefile(Walk& w, size_t folder, Entry entry, uint32_t first) {
    std::vector<Entry>& files = w.m.folders[folder].files;
    files.push_back(std::move(entry));
    Entry& e = files.back();
    uint32_t owner = newowner(w, Owner{folder, files.size() - 1});
    std::string where = ownername(w, owner);
    bool huge = e.size > w.fat.data_bytes();
    Chain chain = w.map.follow(owner, first, huge ? w.fat.clusters : clustersfor(w, e.size));
    if (chain.end == Chain::End::loop) throw Error(where + ": cluster chain runs in a loop");
    if (huge) {
        uint32_t held = static_cast<uint32_t>(chain.clusters.size() * w.fat.cluster_bytes);
        w.m.warnings.push_back(where + ": size " + std::to_string(e.size) +
                               " is larger than the disk, listed with the " + std::to_string(held) +
                               " bytes of its clusters");
        e.size = held;
    }
    std::string fault = filefault(w, chain, clustersfor(w, e.size));
    if (isarchive(e) && fault.empty()) {
        addmembers(w.m, e, w.map.view(chain, e.size), where);
    } else if (isarchive(e)) {
        w.m.warnings.push_back(where + ": cannot be read (" + fault + "), listed as a plain file");
    } else if (!fault.empty()) {
        bool crossed = chain.end == Chain::End::crossed;
        w.m.warnings.push_back(where + ": " + fault + (crossed ? ", not followed from there" : ""));
    }
    if (isdescript(e) && fault.empty()) {
        takedescript(w.m, folder, descriptbytes(w.m, w.map.view(chain, e.size), where), false);
    }
}

// The path of a subdirectory in `path`, with ASCII only.
std::string subdirpath(Walk& w, const std::string& path, const std::string& name) {
    DosName ascii = asciiname(name);
    if (!ascii.changes.empty()) {
        w.m.warnings.push_back(shown(inside(path, name)) + ": listed as " + inside(path, ascii.text) + " (" +
                               ascii.changes + ")");
    }
    return inside(path, ascii.text);
}

// "NAME.EXT" of a directory entry.
std::string entryname(std::string_view d) {
    std::string name = trimmed(d.substr(0, 8)), ext = trimmed(d.substr(8, 3));
    if (!name.empty() && static_cast<uint8_t>(name[0]) == kDeletedStandIn) name[0] = static_cast<char>(kDeleted);
    return ext.empty() ? name : name + "." + ext;
}

// One entry of a directory: a file goes into `folder`, a subdirectory
// into `subdirs` to be walked after the files.
void takeentry(Walk& w, std::string_view d, size_t folder, Subdirs& subdirs) {
    const std::string path = w.m.folders[folder].path;
    uint8_t attr = static_cast<uint8_t>(d[11]);
    if (attr & kVolume) {
        if (path == "\\" && w.m.volume.empty() && printable(d.substr(0, 11))) {
            w.m.volume = diskname(w.m.warnings, "volume label ", trimmed(d.substr(0, 11)), NameUse::volume);
        }
        return;
    }
    Entry e;
    NameUse use = attr & kDirectory ? NameUse::subdirectory : NameUse::file;
    std::string full = diskname(w.m.warnings, inside(path, ""), entryname(d), use);
    if (!splitname(full, e)) {
        w.m.warnings.push_back(path + ": skipped an entry with an invalid name");
    } else if (attr & kDirectory) {
        subdirs.emplace_back(subdirpath(w, path, full), le16(d, 26));
    } else {
        e.time = le16(d, 22);
        e.date = le16(d, 24);
        e.size = le32(d, 28);
        takefile(w, folder, std::move(e), le16(d, 26));
    }
}

Subdirs takeentries(Walk& w, size_t folder, std::string_view entries) {
    Subdirs subdirs;
    for (size_t at = 0; at + kEntry <= entries.size(); at += kEntry) {
        std::string_view d = entries.substr(at, kEntry);
        uint8_t first = static_cast<uint8_t>(d[0]);
        if (first == 0) break;
        if (first == kDeleted || first == '.' || static_cast<uint8_t>(d[11]) == kLongName) continue;
        takeentry(w, d, folder, subdirs);
    }
    return subdirs;
}

void walksubdirs(Walk& w, size_t folder, const Subdirs& subdirs);

// A subdirectory's chain: refused when it loops, back to its own clusters
// or to a directory it lies in, breaks or passes the most entries a
// directory has; read up to where it is cross-linked. Its bytes are gone
// before the subdirectories inside it are walked.
void walksubdir(Walk& w, const std::string& path, uint32_t first) {
    if (path.size() > kPathLimit) throw Error(path + ": subdirectory path longer than 254 characters");
    size_t folder = w.m.folders.size();
    w.m.folders.push_back(Folder{path, {}});
    uint32_t owner = newowner(w, Owner{folder, kWhole});
    Chain chain = w.map.follow(owner, first, clustersfor(w, kMostEntries * kEntry));
    switch (chain.end) {
        case Chain::End::loop: throw Error(path + ": cluster chain runs in a loop");
        case Chain::End::broken: throw Error(path + ": " + chain.fault);
        case Chain::End::most: throw Error(path + ": directory of more than 65536 entries");
        case Chain::End::crossed:
            if (isopen(w, chain.other)) throw Error(path + ": directory loop");
            w.m.warnings.push_back(path + ": " + crosslink(w, chain) + ", not followed from there");
            break;
        case Chain::End::marker:
            if (chain.clusters.empty()) throw Error(path + ": subdirectory without clusters");
            break;
    }
    Subdirs inner = takeentries(w, folder, viewbytes(w.map.view(chain, kMostEntries * kEntry)));
    walksubdirs(w, folder, inner);
}

// The subdirectories of a folder whose files are taken, each inside it.
void walksubdirs(Walk& w, size_t folder, const Subdirs& subdirs) {
    w.open.push_back(folder);
    for (const auto& [sub, first] : subdirs) walksubdir(w, sub, first);
    w.open.pop_back();
}

// The label of the parameter block, when it has one (a blank one or
// "NO NAME" is none).
std::string bootlabel(std::string_view image) {
    if (image[38] != 0x29) return "";
    std::string label = trimmed(image.substr(43, 11));
    return label == "NO NAME" || !printable(label) ? "" : label;
}

// The totals from the FAT. An image may end before the end of its disk
// when its clusters in use are all there; then it is only a warning.
void readtotals(const Fat& f, Medium& m) {
    uint64_t free = 0;
    uint32_t last = 1;   // the last cluster in use
    for (uint32_t n = 2; n <= f.clusters + 1; ++n) {
        uint32_t entry = fatentry(f, n);
        free += entry == 0;
        if (entry != 0 && !badcluster(f, entry)) last = n;
    }
    if (f.image.size < f.data_at + uint64_t{last - 1} * f.cluster_bytes) throw Error(cutshort(f));
    if (f.image.size < f.disk_bytes()) {
        m.warnings.push_back("image ends at " + std::to_string(f.image.size) + " of its " +
                             std::to_string(f.disk_bytes()) + " bytes, after its last cluster in use");
    }
    settotals(m, f.data_bytes(), free * f.cluster_bytes);
}

}   // namespace

Medium readimage(const View& image) {
    Fat f = fatlayout(image);
    Medium m;
    if (image.size > f.image.size) {
        m.warnings.push_back("the disk ends at " + std::to_string(f.image.size) + " of the image's " +
                             std::to_string(image.size) + " bytes, the rest is ignored");
    }
    readtotals(f, m);
    m.boot = le16(f.boot, 510) == 0xaa55 ? 'Y' : 'N';
    m.folders.push_back(Folder{"\\", {}});
    Walk w{f, ClusterMap(f), m, {}, {}};
    walksubdirs(w, 0, takeentries(w, 0, viewbytes(f.image, f.root_at, static_cast<size_t>(f.root_bytes))));
    if (m.volume.empty()) m.volume = bootlabel(f.boot);
    return m;
}

}   // namespace mkcat
