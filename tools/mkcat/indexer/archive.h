// mkcat index: the members of a ZIP, LZH or RAR archive, through
// libarchive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// Lists the members of a ZIP, LZH or RAR archive into `e` through
// libarchive: each member's base name by the host-name rules, with a
// warning naming `where` when it had to change or has none (then it is
// left out). False when the archive is damaged or encrypted, and then `e`
// keeps no members and `fault` says "damaged archive (why)" or "encrypted
// archive".
bool readlibrary(std::string_view bytes, Entry& e, const std::string& where, std::vector<std::string>& warnings,
                 std::string& fault);

}   // namespace mkcat
