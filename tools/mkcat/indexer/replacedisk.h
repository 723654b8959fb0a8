// mkcat update and remove: a disk of a catalogue taken out, or its entries
// replaced by those of a new reading, the other disks' entries renumbered.
#pragma once

#include <cstddef>

#include "mkcat/language/description.h"

namespace mkcat {

// Takes disk n (an index) out with its files, members, comment records and
// the subdirectories that only they use.
void removedisk(Catalogue& cat, size_t n);

// Puts `fresh`, a catalogue of one disk, in place of disk n: its disk
// record at n, its subdirectories and entries where the old ones began.
void replacedisk(Catalogue& cat, size_t n, const Catalogue& fresh);

}   // namespace mkcat
