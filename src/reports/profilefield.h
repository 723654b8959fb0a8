// The fields of the printer profile file: label lines, value lines of
// numbers and control strings.
#pragma once

#include <cstdint>
#include <cstdio>

// Reads one field (label line, value line) into `field`: a byte when
// capacity is 1, else a control string of up to capacity bytes. 0, or 1
// with "Error reading <name> field from printer config file" shown.
int getfield(FILE* fp, uint8_t* field, int capacity, const char* name);
// Stores a value line: numbers separated by commas and blanks, each kept
// as its low 8 bits; a token without a number ends the list.
void parsevalues(const char* line, uint8_t* field, int capacity);
