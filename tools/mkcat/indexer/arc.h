// mkcat index: the members of an .ARC archive, from its own headers.
#pragma once

#include <string>
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"

namespace mkcat {

// Lists the members of an .ARC file from the archive's own headers into
// `e`; false (and `fault` says why) when the archive is damaged, and then
// `e` keeps no members. With `fileid`, that is the first bytes of the
// archive's FILE_ID.DIZ (fileid.h) when it holds one stored as it is.
bool readarc(const View& bytes, Entry& e, std::string& fault, std::string* fileid = nullptr);

}   // namespace mkcat
