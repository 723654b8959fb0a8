// mkcat index of a CD image (.ISO).
#pragma once

#include <string>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// A CD image (ISO 9660, with Joliet and Rock Ridge names) in the host
// file `path`. Throws Error when it cannot be read as one.
Medium readiso(const std::string& path);

}   // namespace mkcat
