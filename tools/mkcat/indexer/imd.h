// mkcat index of an ImageDisk image (.IMD).
#pragma once

#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"

namespace mkcat {

// An ImageDisk image of a FAT12 or FAT16 disk, read through its view: the
// disk's sectors are read where they stand in it. Throws Error naming the
// track, or saying what else is wrong.
Medium readimd(const View& imd);

}   // namespace mkcat
