// mkcat update and remove: the disk a command names, by its volume or by
// its number as mkcat describe shows it.
#pragma once

#include <cstddef>
#include <string>

#include "mkcat/language/description.h"

namespace mkcat {

// The index of the one disk of that volume name (as DOS compares names);
// throws Error when there is none or more than one.
size_t diskbyvolume(const Catalogue& cat, const std::string& volume);

// The index of disk number `number` (1 is the first); throws Error when it
// is no number of a disk.
size_t diskbynumber(const Catalogue& cat, const std::string& number);

}   // namespace mkcat
