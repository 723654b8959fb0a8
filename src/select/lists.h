// File-spec lists typed one per line.
#pragma once

#include "config/filespec.h"

// Reads specs after "Filespec: " until an empty line; none on Esc, when
// nothing was typed, or when out of memory ("Out of memory in GET_LIST").
FileSpec* GET_LIST();
// Fills the node's name and ext patterns from one typed spec.
void splitspec(const char* spec, FileSpec* node);
// Frees every node of a list; nullptr is allowed.
void freelist(FileSpec* head);
// A node from the core budget, zero-filled; nullptr when out of core.
FileSpec* newspec();
