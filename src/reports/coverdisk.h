// A disk's entries in the selection, and the two lines about it that head
// its cover and its label: volume name, capacity and free space; date
// indexed, file and subdirectory counts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "catalogue/records.h"

// "%11s  %luK, %luK free" of the volume, capacity and free space in
// thousands of bytes.
void disksizeline(const DiskRecord& disk, char* out, size_t size);
// The date indexed (dd-Mon-yy in date style 3, else the three parts in the
// order of the date style), the file count and, when it has any, the
// subdirectory count.
void diskdateline(const DiskRecord& disk, char* out, size_t size);

// The file at worklist position p, and its disk.
const FileRecord& fileatpos(uint16_t p);
uint16_t diskatpos(uint16_t p);
// True while position p lies within the selection and on disk d.
bool ondisk(uint16_t p, uint16_t d);
// True while position p lies within the selection and on a disk named as
// disk d: the sort by disk name mixes the entries of such disks.
bool onvolume(uint16_t p, uint16_t d);
// A comment record: the entry of a disk or subdirectory comment.
bool iscommentrecord(const FileRecord& f);
// The comment record of the disk itself (in its root), whatever it holds;
// covers show it in their heading only.
bool isdiskcomment(const FileRecord& f);
