// mkcat index: the stored names of entries and labels named by a host (a
// folder's file or subdirectory, a CD's, an archive member), with the
// warnings of the name rules.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// The name a host entry is stored by, "" when it has none. A file takes
// its NAME.EXT into `e`; with `taken` (the names of its folder so far) a
// name taken before is a warning. Each warning names `where`: a name that
// had to change, one taken before, a file without an 8.3 name (left out).
std::string hostentryname(std::vector<std::string>& warnings, const std::string& where, const std::string& name,
                          bool directory, std::set<std::string>* taken, Entry& e);

// The volume label of a host name, with a warning when it had to change.
std::string hostlabel(std::vector<std::string>& warnings, std::string_view name);

}   // namespace mkcat
