// mkcat update: entries matched by their path on the disk, so that what a
// user wrote about a file stays with it when the disk is read again.
#include "mkcat/indexer/updatedisk.h"

#include <map>
#include <string>
#include <vector>

#include "catalogue/records.h"
#include "mkcat/indexer/adddisk.h"
#include "mkcat/indexer/database.h"
#include "mkcat/indexer/replacedisk.h"

namespace mkcat {

namespace {

bool member(const File& f) { return (f.disk & kArcMember) != 0; }

std::string dirname(const Catalogue& cat, uint16_t dir) {
    return dir == 0 ? "\\" : dir < cat.dirs.size() ? cat.dirs[dir].name : "?" + std::to_string(dir);
}

// Where an entry is on its disk: "\UTIL\X.COM", "\A.ARC|M.TXT" for a member.
std::string entrykey(const Catalogue& cat, size_t i, int depth = 0) {
    const File& f = cat.files[i];
    std::string name = f.name + "." + f.ext;
    if (!member(f)) return dirname(cat, f.dir) + "\\" + name;
    if (f.dir >= cat.files.size() || depth > 0) return "?|" + name;
    return entrykey(cat, f.dir, depth + 1) + "|" + name;
}

bool samecontents(const File& a, const File& b) { return a.size == b.size && a.date == b.date && a.time == b.time; }

// The comment records of disk n that stay: the disk's own, then those of
// subdirectories the fresh disk still has, given their new index.
std::vector<File> keptrecords(const Catalogue& cat, size_t n, const Catalogue& fresh) {
    std::map<std::string, uint16_t> freshdirs;
    for (size_t k = 1; k < fresh.dirs.size(); ++k) freshdirs.emplace(fresh.dirs[k].name, static_cast<uint16_t>(k));
    std::vector<File> kept;
    for (const File& f : cat.files) {
        if ((f.disk & kDiskIndex) != n || !f.name.empty() || member(f)) continue;
        if (f.dir == 0) {
            kept.push_back(f);
            continue;
        }
        auto it = freshdirs.find(dirname(cat, f.dir));
        if (it == freshdirs.end()) continue;
        kept.push_back(f);
        kept.back().dir = it->second;
    }
    return kept;
}

// The disk's comment records first, each subdirectory's before the first
// entry in it (or at the end); members follow their archive's new index.
void placerecords(const std::vector<File>& records, Catalogue& fresh) {
    std::vector<File> files;
    std::vector<size_t> moved(fresh.files.size());
    std::vector<bool> placed(records.size(), false);
    auto place = [&](uint16_t dir) {
        for (size_t r = 0; r < records.size(); ++r) {
            if (!placed[r] && records[r].dir == dir) files.push_back(records[r]), placed[r] = true;
        }
    };
    place(0);
    for (size_t i = 0; i < fresh.files.size(); ++i) {
        if (!member(fresh.files[i])) place(fresh.files[i].dir);
        moved[i] = files.size();
        files.push_back(fresh.files[i]);
    }
    for (size_t r = 0; r < records.size(); ++r) {
        if (!placed[r]) files.push_back(records[r]);
    }
    for (File& f : files) {
        if (member(f)) f.dir = static_cast<uint16_t>(moved[f.dir]);
    }
    fresh.files = files;
}

void carry(const File& from, File& to) {
    if (from.comment.text) to.comment = from.comment;
    if (from.category.text) to.category = from.category;
}

}   // namespace

UpdateCounts keepcomments(const Catalogue& cat, size_t n, Catalogue& fresh) {
    std::multimap<std::string, size_t> old;
    for (size_t i = 0; i < cat.files.size(); ++i) {
        if ((cat.files[i].disk & kDiskIndex) == n && !cat.files[i].name.empty()) old.emplace(entrykey(cat, i), i);
    }
    UpdateCounts counts;
    for (size_t i = 0; i < fresh.files.size(); ++i) {
        auto it = old.find(entrykey(fresh, i));
        if (it == old.end()) {
            ++counts.added;
            continue;
        }
        const File& was = cat.files[it->second];
        if (!samecontents(was, fresh.files[i])) ++counts.changed;
        carry(was, fresh.files[i]);
        old.erase(it);
    }
    counts.removed = old.size();
    placerecords(keptrecords(cat, n, fresh), fresh);
    return counts;
}

UpdateCounts updatedisk(Catalogue& cat, size_t n, const Medium& m, uint16_t indexed) {
    Catalogue fresh;
    adddisk(fresh, m, indexed);
    UpdateCounts counts = keepcomments(cat, n, fresh);
    Catalogue updated = cat;
    replacedisk(updated, n, fresh);
    if (updated.files.size() > kMaxFiles) throw Error("the catalogue would pass its limit of 65534 files");
    if (updated.dirs.size() > kMaxSubdirs) throw Error("the catalogue would pass its limit of 65534 subdirectories");
    cat = updated;
    return counts;
}

}   // namespace mkcat
