// The two heading lines of a volume listing page.
#pragma once

#include "names/paths.h"

// The title: the database title when a database is loaded, else
// "MARVOLAN". `out` holds at least kPathBuf characters.
void listtitle(char* out);

// When headers are on: on the screen (flag 1) clears it, then writes the
// title line with the start-up time, date and page number, and the column
// line; counts the page.
void putheading(int flag, int* page);
