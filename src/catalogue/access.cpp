// Checked access to the catalogue tables.
#include "catalogue/access.h"

#include "catalogue/catalogue.h"
#include "catalogue/textstore.h"

const FileRecord nofile = {"?", "", 0, 0, 0, 0, 0, 0, 0, kNoText};
const DiskRecord nodisk = {"?", 0, 0, 0, 0, 0, 0};

const FileRecord& fileat(uint32_t file) { return file < catalogue.nf ? catalogue.files[file] : nofile; }

const DiskRecord& diskat(uint32_t disk) { return disk < catalogue.nv ? catalogue.disks[disk] : nodisk; }

const char* dirnameat(uint32_t dir) {
    // A slot can be counted and still have no name: readdirs raises ns before it reads the name,
    // so a read that fails there can leave nullptr.
    if (dir >= catalogue.ns || catalogue.dirnames[dir] == nullptr) return "?";
    return catalogue.dirnames[dir];
}

bool isarcmember(const FileRecord& f) { return (f.disk & kArcMember) != 0; }

uint16_t diskindexof(uint32_t file) { return fileat(file).disk & kDiskIndex; }

const DiskRecord& diskof(uint32_t file) {
    // nofile has disk index 0, which is a real disk once one is loaded, so a file out of range has
    // to stop here.
    if (file >= catalogue.nf) return nodisk;
    return diskat(diskindexof(file));
}

uint32_t containerof(uint32_t file) {
    const FileRecord& f = fileat(file);
    if (!isarcmember(f) || f.dir >= catalogue.nf) return kNoIndex;
    return f.dir;
}

uint32_t dirindexof(uint32_t file) {
    if (file >= catalogue.nf) return kNoIndex;
    const FileRecord& f = catalogue.files[file];
    if (!isarcmember(f)) return f.dir;
    // For a member, dir is a file index, so the subdirectory is one step away in the container's
    // record. The step is not repeated when the container is itself a member: its dir goes out as
    // it stands, for dirnameat to check.
    uint32_t holder = containerof(file);
    return holder == kNoIndex ? kNoIndex : catalogue.files[holder].dir;
}

const char* dirof(uint32_t file) { return dirnameat(dirindexof(file)); }

const char* filecomment(const FileRecord& f) { return f.texts & kHasComment ? textat(f.notes) : nullptr; }

const char* filecategory(const FileRecord& f) {
    // The offset counts from notes: after the comment "Hi", 3 bytes with its NUL, it is 3.
    return f.texts & kHasCategory ? textat(f.notes + f.categoryat) : nullptr;
}
