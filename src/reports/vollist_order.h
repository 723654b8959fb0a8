// The order of the disks in the volume listing.
#pragma once

#include <cstdint>
#include <memory>

#include "dos/memory.h"

using DiskOrder = std::unique_ptr<uint16_t, CoreFree>;

// Negative, zero or positive as the disk of *a comes before, with or after
// the disk of *b by vlsort: name ascending, most free space first, or latest
// date indexed first; equal free space or dates go by name.
int comparedisks(const uint16_t* a, const uint16_t* b);

// The sort question; 1 when the user pressed ESC, else the key is vlsort.
int asksortoption();
// True when vlsort is one of the four choices; else "Invalid sort option".
bool validsortoption();
// The nv disk indices in listing order; none, with "Out of core in routine
// vollist" shown, when the core budget cannot hold them.
DiskOrder diskorder();
