// mkcat index of a host directory standing for a disk.
#pragma once

#include <string>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// A directory tree of the host standing for a disk. Throws Error when the
// directory cannot be read.
Medium readfolder(const std::string& path);

}   // namespace mkcat
