// mkcat index of an ImageDisk image (.IMD).
#pragma once

#include <string_view>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// An ImageDisk image of a FAT12 or FAT16 disk, whole in `imd`. Throws
// Error naming the track, or saying what else is wrong.
Medium readimd(std::string_view imd);

}   // namespace mkcat
