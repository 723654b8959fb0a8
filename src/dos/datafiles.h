// The installed data files (share/talbrick): the example printer profile
// and configuration. The folder beside the executable,
// <bin>/../share/talbrick, comes first, so that a staged or moved install
// finds its own files; then the one under the prefix the build was
// configured for.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The folders looked in, in that order, each once.
std::vector<std::string> dos_datafolders();
// Opens the data file `name` of the first folder that holds it, for reading
// in text mode, and gives its host path in *path. nullptr when none does.
FILE* dos_opendata(const char* name, std::string* path);
// Tests: look in these folders instead; none: the installed ones again.
void dos_setdatafolders(std::vector<std::string> folders);
