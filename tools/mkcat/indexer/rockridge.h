// mkcat index: the Rock Ridge continuation areas of a CD image, checked
// before the library reads the image, which follows a chain of them that
// comes back to itself without end.
#pragma once

#include "mkcat/indexer/view.h"

namespace mkcat {

// Walks every directory of the image's volume descriptors (each sector
// once) and follows the continuation areas (CE entries of the System Use
// Sharing Protocol) of each record. Throws Error when a chain comes back
// to an area it passed. Time and memory follow the image's directories.
void checkcontinuations(const View& cd);

}   // namespace mkcat
