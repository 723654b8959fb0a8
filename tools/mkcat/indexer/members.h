// mkcat index: the archives whose members are catalogued, and their
// members read by the reader of each.
#pragma once

#include <string>
#include <string_view>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// A file whose members the indexer lists, by its extension: .ARC, .ZIP,
// .LZH, .LHA and .RAR. Disk images inside a disk are plain files.
bool isarchive(const Entry& e);

// Reads the members of an archive that was read whole; a damaged or
// encrypted one stays a plain file with a warning naming it in `where`.
void addmembers(Medium& m, Entry& e, std::string_view bytes, const std::string& where);

}   // namespace mkcat
