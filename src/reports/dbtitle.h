// The database's name as the report titles show it.
#pragma once

#include "names/paths.h"

// The database file's name and extension, upper case, without the path;
// "MARVOLAN" and ".DIR" fill in a missing part, and stand for the whole
// name when there is none. `out` holds at least kPathBuf characters.
void databasetitle(char* out);
