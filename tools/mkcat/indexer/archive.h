// mkcat index: the members of a ZIP, LZH, RAR, 7-Zip or CAB archive, through
// libarchive.
#pragma once

#include <string>
#include <vector>

#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"

namespace mkcat {

// Lists the members of a ZIP, LZH, RAR, 7-Zip or CAB archive, read
// through its view, into `e` through libarchive: each member's base name
// by the host-name rules, with a warning naming `where` when it had to
// change, has none (then it is left out) or is taken by an earlier member.
// False when the archive is damaged or encrypted, and then `e` keeps no
// members and `fault` says "damaged archive (why)", "RAR 5 archive not
// read (why)" or "encrypted archive".
bool readlibrary(const View& bytes, Entry& e, const std::string& where, std::vector<std::string>& warnings,
                 std::string& fault);

}   // namespace mkcat
