// mkcat index: the archives whose members are catalogued, and their
// members read by the reader of each.
#pragma once

#include <string>
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"

namespace mkcat {

// A file whose members the indexer lists, by its extension: .ARC, .ZIP,
// .LZH, .LHA, .RAR, .7Z and .CAB. Disk images inside a disk are plain
// files.
bool isarchive(const Entry& e);

// Reads the members of an archive through its view; a damaged or
// encrypted one, or one that needs more memory than there is, stays a
// plain file with a warning naming it in `where`.
void addmembers(Medium& m, Entry& e, const View& bytes, const std::string& where);

}   // namespace mkcat
