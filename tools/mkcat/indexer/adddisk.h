// mkcat index and mkcat add: a medium added to a catalogue as its next
// disk.
#pragma once

#include <cstdint>
#include <string>

#include "mkcat/indexer/medium.h"
#include "mkcat/language/description.h"

namespace mkcat {

// A volume name as DOS compares it: upper case, blanks at the end not
// counted.
std::string volumekey(const std::string& volume);

// Adds the medium as the catalogue's next disk, indexed on `indexed`.
// Throws Error, leaving the catalogue as it was, when a disk of the same
// volume name is there or the catalogue would pass one of its limits.
void adddisk(Catalogue& cat, const Medium& m, uint16_t indexed);

}   // namespace mkcat
