// A file as the sort sees it, with what each key needs worked out once,
// and the comparison of two files key by key. A member of an .ARC file
// sorts by its own name, extension, size, date, category and comment, but
// by its container for the disk, the subdirectory and the .ARC keys.
#pragma once

#include <cstdint>

#include "catalogue/records.h"
#include "select/sortkeys.h"
#include "select/textkey.h"

struct Side {
    uint32_t index;
    const FileRecord* file;
    uint32_t holder;   // the .ARC file for a member, else the file itself
    bool member;
    bool on_checkdisk;
    uint64_t name, holdername;   // textkey of the names and extensions
    uint32_t ext, holderext;
    VolumeKey volume;   // of the holder's disk
    uint32_t dir;       // where dirname comes from
    const char* dirname;
};

// The keys among the first nsortkeys entries of sortkeys, each as the bit
// 1 << key.
unsigned keysinuse();
// The side of file `index` with what the keys (as keysinuse gives them)
// need; the fields of other keys stay 0. A file outside the table points
// nowhere: no container, no disk.
Side sideof(uint16_t index, unsigned keys);
// Negative, zero or positive as a sorts before, with or after b by the
// first nsortkeys entries of sortkeys.
int compare_sides(const Side& a, const Side& b);

// The keys that ask only where a file lies: the disk and the subdirectory.
constexpr unsigned kPlaceKeys = 1u << kKeyDisk | 1u << kKeySubdir;
// True when files a and b lie in one subdirectory of one disk (a member
// where its .ARC file lies): the place keys find them alike, without
// their sides.
bool sameplace(uint16_t a, uint16_t b);
