// The comment map of the volume listing: for each disk, the file index of
// its disk-comment record.
//
// The map lives in worklist (so a file selection does not survive a volume
// listing) when worklist has room for nv entries; a catalogue with more
// disks than files gets storage of its own from the core budget.
#pragma once

#include <cstdint>
#include <memory>

#include "catalogue/records.h"
#include "dos/memory.h"

constexpr uint16_t kNoComment = 0xffff;

struct CommentMap {
    uint16_t* entries = nullptr;               // nv entries
    std::unique_ptr<uint16_t, CoreFree> own;   // when worklist is too small
};

// Sets up the map with no comment for any disk. 1, with "Out of core in
// routine vollist" shown, when it needs storage of its own and none is left.
int clearcommentmap(CommentMap* map);
// Enters every disk-comment record in catalogue order; of two records for
// the same disk the later one counts.
void fillcommentmap(CommentMap* map);
// The disk-comment record of disk d, or nullptr.
const FileRecord* diskcomment(const CommentMap& map, uint16_t d);
