// mkcat index of a FAT12 or FAT16 disk image.
#pragma once

#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"

namespace mkcat {

// A FAT12 or FAT16 disk image, read through its view as far as its boot
// sector declares the disk (with a warning that a longer file's rest is
// ignored). Throws Error saying what is wrong when the image cannot be
// read as one.
Medium readimage(const View& image);

}   // namespace mkcat
