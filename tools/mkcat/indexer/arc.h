// mkcat index: the members of an .ARC archive, from its own headers.
#pragma once

#include <string>
#include <string_view>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// Lists the members of an .ARC file from the archive's own headers into
// `e`; false (and `fault` says why) when the archive is damaged, and then
// `e` keeps no members. With `fileid`, that is the first bytes of the
// archive's FILE_ID.DIZ (fileid.h) when it holds one stored as it is.
bool readarc(std::string_view bytes, Entry& e, std::string& fault, std::string_view* fileid = nullptr);

}   // namespace mkcat
