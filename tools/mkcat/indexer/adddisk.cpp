// mkcat index: a medium becomes a disk entry, its subdirectories and its
// files, with the members of each archive right after it.
#include "mkcat/indexer/adddisk.h"

#include "catalogue/records.h"
#include "mkcat/indexer/database.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

// Makes its checks before adddisk appends anything, which is what leaves the catalogue as it was
// when one throws.
void checkroom(const Catalogue& cat, const Medium& m) {
    for (const Disk& d : cat.disks) {
        if (volumekey(d.volume) == volumekey(m.volume)) {
            throw Error("a disk named " + shown(volumekey(m.volume)) + " is already in the catalogue");
        }
    }
    if (cat.disks.size() + 1 > kMaxDisks) throw Error("the catalogue would pass its limit of 32768 disks");
    // The medium's root is among its folders but gets no directory of its own, hence the - 1; a
    // medium must have at least that one folder.
    if (cat.dirs.size() + m.folders.size() - 1 > kMaxSubdirs) {
        throw Error("the catalogue would pass its limit of 65534 subdirectories");
    }
    if (cat.files.size() + countentries(m) > kMaxFiles)
        throw Error("the catalogue would pass its limit of 65534 files");
}

// For a member of an archive the caller passes the disk number with kArcMember set, and as dir the
// file index of the archive.
File fileof(const Entry& e, uint16_t disk, uint16_t dir) {
    File f;
    f.name = e.name;
    f.ext = e.ext;
    f.date = e.date;
    f.time = e.time;
    f.size = e.size;
    f.disk = disk;
    f.dir = dir;
    f.comment.text = e.comment;
    return f;
}

// The comment record of a subdirectory, before its files.
File commentrecord(const std::string& comment, uint16_t disk, uint16_t dir) {
    File f;
    f.date = 0;
    f.disk = disk;
    f.dir = dir;
    f.comment.text = comment;
    return f;
}

}   // namespace

std::string volumekey(const std::string& volume) { return uppercase(trimmed(volume)); }

void adddisk(Catalogue& cat, const Medium& m, uint16_t indexed) {
    checkroom(cat, m);
    // Taken before the push, so it is the index the new disk will have: 1 when one disk is there.
    uint16_t disk = static_cast<uint16_t>(cat.disks.size());
    Disk d;
    d.volume = m.volume.substr(0, 11);
    d.total = m.total;
    d.free = m.free;
    d.nfiles = static_cast<uint16_t>(countfiles(m));
    d.ndirs = static_cast<uint16_t>(m.folders.size() - 1);
    d.indexed = indexed;
    d.boot = static_cast<uint8_t>(m.boot);
    cat.disks.push_back(d);
    for (const Folder& folder : m.folders) {
        uint16_t dir = 0;
        if (folder.path != "\\") {
            cat.dirs.push_back(Dir{0, folder.path});
            dir = static_cast<uint16_t>(cat.dirs.size() - 1);
            if (folder.comment) cat.files.push_back(commentrecord(*folder.comment, disk, dir));
        }
        for (const Entry& e : folder.files) {
            // The archive's own index, read before it is pushed; its members point back to it.
            // With 5 records there, the archive is 5 and its first member 6.
            uint16_t container = static_cast<uint16_t>(cat.files.size());
            cat.files.push_back(fileof(e, disk, dir));
            for (const Entry& member : e.members) cat.files.push_back(fileof(member, disk | kArcMember, container));
        }
    }
}

}   // namespace mkcat
