// mkcat update: a disk of the catalogue indexed again in place, keeping
// the comments and categories of what is still there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mkcat/indexer/medium.h"
#include "mkcat/language/description.h"

namespace mkcat {

struct UpdateCounts {
    size_t added = 0, removed = 0, changed = 0;   // files and members
};

// Gives the entries of `fresh` (one disk, as adddisk makes it) the comment
// and category of the same entry of disk n (same subdirectory path and
// name; a member within the same archive) where that one has them, and
// takes over the disk's own comment records and those of subdirectories
// still there. Counts what came, went and changed size or time.
UpdateCounts keepcomments(const Catalogue& cat, size_t n, Catalogue& fresh);

// Replaces disk n by the medium, indexed on `indexed`, at its position.
// Throws Error, the catalogue as it was, when it would pass its limits.
UpdateCounts updatedisk(Catalogue& cat, size_t n, const Medium& m, uint16_t indexed);

}   // namespace mkcat
