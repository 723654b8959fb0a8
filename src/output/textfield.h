// Line-feed-terminated text fields of the program's files: the database,
// the configuration file and the printer profile.
#pragma once

#include <cstdio>

// Reads one LF-terminated field of at most capacity - 1 characters, top bits
// cleared; nullptr at end of file.
char* fgetstr(char* buf, int capacity, FILE* stream);
// Writes the text and an LF; 0, or -1 when writing failed.
int fputstr(FILE* stream, const char* text);
