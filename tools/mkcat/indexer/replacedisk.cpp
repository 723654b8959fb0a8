// mkcat update and remove: the tables rebuilt in order, the old entries of
// the disk left out, the new ones (if any) where the old ones began, and
// every index into the tables mapped to its new place.
#include "mkcat/indexer/replacedisk.h"

#include <vector>

#include "catalogue/records.h"

namespace mkcat {

namespace {

constexpr size_t kNowhere = SIZE_MAX;

bool ondisk(const File& f, size_t n) { return (f.disk & kDiskIndex) == n; }
bool member(const File& f) { return (f.disk & kArcMember) != 0; }

// The subdirectories that entries of disk n use and those of no other disk.
std::vector<bool> owneddirs(const Catalogue& cat, size_t n) {
    std::vector<bool> mine(cat.dirs.size(), false), others(cat.dirs.size(), false);
    for (const File& f : cat.files) {
        if (!member(f) && f.dir != 0 && f.dir < cat.dirs.size()) (ondisk(f, n) ? mine : others)[f.dir] = true;
    }
    for (size_t i = 0; i < mine.size(); ++i) mine[i] = mine[i] && !others[i];
    return mine;
}

// Where new entries of disk n go: where its own began, else before those
// of the next disks, else at the end.
size_t filepos(const Catalogue& cat, size_t n) {
    for (size_t i = 0; i < cat.files.size(); ++i) {
        if ((cat.files[i].disk & kDiskIndex) >= n) return i;
    }
    return cat.files.size();
}

size_t dirpos(const Catalogue& cat, size_t n, const std::vector<bool>& owned) {
    for (size_t i = 1; i < owned.size(); ++i) {
        if (owned[i]) return i;
    }
    for (const File& f : cat.files) {
        if (!member(f) && (f.disk & kDiskIndex) > n && f.dir != 0 && f.dir < cat.dirs.size()) return f.dir;
    }
    return cat.dirs.size();
}

uint16_t mapped(const std::vector<size_t>& map, uint16_t index) {
    return index < map.size() && map[index] != kNowhere ? static_cast<uint16_t>(map[index]) : index;
}

struct Splice {
    const Catalogue& old;
    size_t n;
    const Catalogue* fresh;
    Catalogue out;
    std::vector<size_t> dirmap, filemap;
    size_t dirbase = 0, filebase = 0;

    void dirs(const std::vector<bool>& owned) {
        size_t at = dirpos(old, n, owned);
        out.dirs.clear();
        dirmap.assign(old.dirs.size(), kNowhere);
        for (size_t i = 0; i <= old.dirs.size(); ++i) {
            if (i == at && fresh != nullptr) {
                dirbase = out.dirs.size();
                out.dirs.insert(out.dirs.end(), fresh->dirs.begin() + 1, fresh->dirs.end());
            }
            if (i == old.dirs.size() || owned[i]) continue;
            dirmap[i] = out.dirs.size();
            out.dirs.push_back(old.dirs[i]);
        }
    }

    void freshfiles() {
        filebase = out.files.size();
        for (File f : fresh->files) {
            if (member(f)) {
                f.dir = static_cast<uint16_t>(f.dir + filebase);
            } else if (f.dir != 0) {
                f.dir = static_cast<uint16_t>(f.dir - 1 + dirbase);
            }
            f.disk = static_cast<uint16_t>((f.disk & kArcMember) | n);
            out.files.push_back(f);
        }
    }

    void files() {
        size_t at = filepos(old, n);
        filemap.assign(old.files.size(), kNowhere);
        for (size_t i = 0; i <= old.files.size(); ++i) {
            if (i == at && fresh != nullptr) freshfiles();
            if (i == old.files.size() || ondisk(old.files[i], n)) continue;
            filemap[i] = out.files.size();
            out.files.push_back(old.files[i]);
        }
    }

    // The kept entries' indices into the tables, now that both are built.
    void renumber() {
        for (size_t i = 0; i < filemap.size(); ++i) {
            if (filemap[i] == kNowhere) continue;
            File& f = out.files[filemap[i]];
            f.dir = member(f) ? mapped(filemap, f.dir) : mapped(dirmap, f.dir);
            size_t disk = f.disk & kDiskIndex;
            if (fresh == nullptr && disk > n) f.disk = static_cast<uint16_t>((f.disk & kArcMember) | (disk - 1));
        }
    }
};

void splice(Catalogue& cat, size_t n, const Catalogue* fresh) {
    Splice s{cat, n, fresh, cat, {}, {}};
    s.dirs(owneddirs(cat, n));
    s.out.files.clear();
    s.files();
    s.renumber();
    if (fresh != nullptr) {
        s.out.disks[n] = fresh->disks[0];
    } else {
        s.out.disks.erase(s.out.disks.begin() + static_cast<std::ptrdiff_t>(n));
    }
    cat = s.out;
}

}   // namespace

void removedisk(Catalogue& cat, size_t n) { splice(cat, n, nullptr); }

void replacedisk(Catalogue& cat, size_t n, const Catalogue& fresh) { splice(cat, n, &fresh); }

}   // namespace mkcat
