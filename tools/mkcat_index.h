// mkcat index and mkcat add: catalogues of directories and disk images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mkcat.h"
#include "mkcat_medium.h"

namespace mkcat {

// The most the database holds: counts are 16-bit and FFFFh cannot be
// stored; a disk index has 15 bits beside the member flag.
constexpr size_t kMaxFiles = 65534, kMaxSubdirs = 65534, kMaxDisks = 0x8000;

// `mkcat index OUT.DIR SOURCE...` or `mkcat add CAT.DIR SOURCE...` (args
// from the command word on); the exit status: 0 done, 1 failed (nothing
// written), 2 a usage fault.
int indexcommand(const std::vector<std::string>& args);

// The catalogue in a database file, read by the program's own loader.
// Throws Error when it cannot be read.
Catalogue readdatabase(const std::string& path);

// Adds the medium as the catalogue's next disk, indexed on `indexed`.
// Throws Error, leaving the catalogue as it was, when a disk of the same
// volume name is there or the catalogue would pass one of its limits.
void adddisk(Catalogue& cat, const Medium& m, uint16_t indexed);

}  // namespace mkcat
