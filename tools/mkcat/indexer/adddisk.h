// mkcat index and mkcat add: a medium added to a catalogue as its next
// disk.
#pragma once

#include <cstdint>

#include "mkcat/indexer/medium.h"
#include "mkcat/language/description.h"

namespace mkcat {

// Adds the medium as the catalogue's next disk, indexed on `indexed`.
// Throws Error, leaving the catalogue as it was, when a disk of the same
// volume name is there or the catalogue would pass one of its limits.
void adddisk(Catalogue& cat, const Medium& m, uint16_t indexed);

}   // namespace mkcat
