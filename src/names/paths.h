// File names split into drive, directory, name and extension, and built
// component by component from a typed name, a current one and a default.
#pragma once

#include "dos/memory.h"

struct PathParts {
    char drive[3];   // "A:"
    char dir[65];    // up to and including the last separator
    char name[9];
    char ext[5];   // the dot and up to three characters
};

constexpr int kPathBuf = 3 + 65 + 9 + 5;   // room for a merged path

void splitpath(const char* path, PathParts* parts);
// Each component from `primary` where it has one, else from `fallback`.
char* mergepath(const char* primary, const char* fallback, char* out);
// Each component from the first of first, second, def that has it; a
// missing candidate (nullptr) is replaced by the other one, and by def when
// both are missing. The candidates stay with their owners. None when out
// of core.
CoreStr makename(const char* first, const char* second, const char* def);
