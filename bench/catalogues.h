// Catalogues that more than one benchmark measures.
#pragma once

#include <cstdint>
#include <string>

#include "mkcat/language/description.h"

// A disk of that volume name, capacity and free space; its counts are
// those of the description.
mkcat::Disk benchdisk(const std::string& volume, uint32_t total = 362496, uint32_t free = 0);

// The largest catalogue: 65,534 files on 1,000 disks, each with three
// subdirectories; every fifth file has a comment, every third a category,
// and every disk an .ARC file with members.
mkcat::Catalogue largestcatalogue();
