// mkcat index and mkcat add: the catalogue that disks are added to, and
// its limits.
#pragma once

#include <cstddef>
#include <string>

#include "mkcat/language/description.h"

namespace mkcat {

// The most the database holds: counts are 16-bit and FFFFh cannot be
// stored; a disk index has 15 bits beside the member flag.
constexpr size_t kMaxFiles = 65534, kMaxSubdirs = 65534, kMaxDisks = 0x8000;

// The catalogue in a database file, read by the program's own loader.
// Throws Error when it cannot be read.
Catalogue readdatabase(const std::string& path);

}   // namespace mkcat
