// mkcat index of a FAT12 or FAT16 disk image.
#pragma once

#include <string_view>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// A FAT12 or FAT16 disk image, whole in `image`. Throws Error saying what
// is wrong when the image cannot be read as one.
Medium readimage(std::string_view image);

}   // namespace mkcat
