// mkcat index of a CD image (.ISO).
#pragma once

#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"

namespace mkcat {

// A CD image (ISO 9660, with Joliet and Rock Ridge names) read through
// its view; the archives on it are read where they stand. Throws Error
// when it cannot be read as one.
Medium readiso(const View& cd);

}   // namespace mkcat
