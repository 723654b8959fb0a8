// Reading a database file's sections into the catalogue tables.
#pragma once

#include <cstdint>

#include "catalogue/dbstream.h"

enum class LoadResult { loaded, notmarvolan, toolarge, readerror, outofcore };

// How far one load got. The counters hold the disk and file entry being
// read (the last one once the section is complete) and the last
// subdirectory read completely; -1 for a section never reached.
struct LoadState {
    int32_t disk = -1, dir = -1, file = -1;
    uint16_t nv = 0, ns = 0, nf = 0;   // the counts the file stores
};

// Reads the whole file into the catalogue, which freecat has emptied. The
// counts of the catalogue follow the entries read, so that whatever was
// read is released again by emptycat.
LoadResult readcatalogue(DbStream& s, LoadState& st);
