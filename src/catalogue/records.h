// The records of the catalogue, as the database file stores them.
#pragma once

#include <cstdint>

constexpr uint16_t kArcMember = 0x8000;   // bit of FileRecord.disk
constexpr uint16_t kDiskIndex = 0x7fff;

struct DiskRecord {
    char volume[12];   // 11 characters as stored, and NUL
    uint32_t total;    // capacity in bytes
    uint32_t free;     // free bytes
    uint16_t nfiles;
    uint16_t ndirs;
    uint16_t indexed;   // DOS packed date
    char boot;          // boot flag, shown as it is
};

// Bits of FileRecord.texts: which of its texts a record has.
constexpr uint8_t kHasComment = 1;
constexpr uint8_t kHasCategory = 2;

// A file entry of the table in core, 32 bytes: the comment and category
// (read through filecomment and filecategory of access.h) lie one after
// the other in the catalogue's text store, at one offset.
struct FileRecord {
    char name[9];   // empty for a disk-comment entry
    char ext[4];
    uint8_t texts;        // kHasComment, kHasCategory
    uint8_t categoryat;   // where the category starts after `notes`
    uint16_t date;        // DOS packed date
    uint16_t time;        // DOS packed time
    uint32_t size;
    uint16_t disk;    // disk index; kArcMember for members of an .ARC file
    uint16_t dir;     // subdirectory, or for a member its container's index
    uint32_t notes;   // the texts in the text store, when it has any
};
static_assert(sizeof(FileRecord) == 32);
