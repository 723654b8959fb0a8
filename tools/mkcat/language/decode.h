// mkcat: the bytes of a database file read back into a catalogue, field by
// field as the program's loader reads them, so that the catalogue written
// again is the file it came from.
#pragma once

#include <cstddef>
#include <string>

#include "mkcat/language/description.h"

namespace mkcat {

struct Decoded {
    Catalogue cat;
    bool whole = true;     // every entry the counts promise was read
    size_t trailing = 0;   // bytes after the last entry, which nothing reads
    // No text of a file read whole holds a byte above 7Fh or a NUL, or
    // fills its field: the catalogue written again is then the file.
    bool texts_as_stored = true;
};

// Texts are kept as the loader keeps them: the top bit of each byte
// cleared, up to a NUL. Where the loader stops (the file ends early, a
// stored FFFFh, a presence byte FFh) the catalogue holds the entry read in
// part and a cut at the same byte. Throws Error when the file is no
// MARVOLAN database.
Decoded decode(const std::string& bytes);

}   // namespace mkcat
