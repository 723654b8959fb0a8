// Checked access to the catalogue: the only way from a file to its disk,
// its subdirectory and its .ARC container.
//
// Every index in the tables came from a file and may point nowhere. Each
// accessor checks it against the counts; an index that points nowhere gives
// a placeholder instead of a read outside a table:
//   - a file:               nofile (name "?", everything else empty)
//   - a disk:               nodisk (volume "?", everything else 0)
//   - a subdirectory name:  "?" (also for a name that is none)
//   - a container:          kNoIndex, which fileat turns into nofile
#pragma once

#include <cstdint>

#include "catalogue/records.h"

constexpr uint32_t kNoIndex = 0xffffffff;

extern const FileRecord nofile;
extern const DiskRecord nodisk;

const FileRecord& fileat(uint32_t file);
const DiskRecord& diskat(uint32_t disk);
const char* dirnameat(uint32_t dir);

// The member of an .ARC file: bit 15 of its disk field.
bool isarcmember(const FileRecord& f);
// The file's disk index: the low 15 bits of its disk field (0 for a file
// outside the table).
uint16_t diskindexof(uint32_t file);
// The file's disk, through its disk index.
const DiskRecord& diskof(uint32_t file);
// Index of the .ARC file holding a member; kNoIndex for a file that is no
// member or whose container lies outside the file table.
uint32_t containerof(uint32_t file);
// The file's subdirectory index: its own dir, or its container's for a
// member; kNoIndex when there is none to follow.
uint32_t dirindexof(uint32_t file);
// The file's subdirectory name (a member's is that of its container).
const char* dirof(uint32_t file);

// The record's comment and category; nullptr for one it has none of.
const char* filecomment(const FileRecord& f);
const char* filecategory(const FileRecord& f);
