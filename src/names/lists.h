// File-filespec lists typed one per line.
#pragma once

#include "state/filespec.h"

// Reads filespecs after "Filespec: " until an empty line; none on Esc, when
// nothing was typed, or when out of memory ("Out of memory in GET_LIST").
FileSpec* GET_LIST();
// Fills the node's name and ext patterns from one typed filespec.
void splitspec(const char* filespec, FileSpec* node);
// Frees every node of a list; nullptr is allowed.
void freelist(FileSpec* head);
// A node from the core budget, zero-filled; nullptr when out of core.
FileSpec* newspec();
