// The catalogue's strings (subdirectory names, comments, categories),
// packed into blocks of the core budget.
//
// A load keeps tens of thousands of short strings; one block for many of
// them spares an allocation and a release for each. A new block is as
// large as all the blocks before it together, up to 16 KiB, and never
// takes more than coreleft() offers, so a string is refused only when what
// is left of the budget (besides the unused end of the last block) cannot
// hold it. Strings are released all together.
#pragma once

#include <cstddef>

// A copy of the n characters of text and a NUL; nullptr when out of core.
char* keeptext(const char* text, size_t n);

// Where a string of up to n - 1 characters and its NUL can be written in
// place, at the end of the last block; nullptr when there is no such room.
char* textroom(size_t n);
// Keeps the string of n characters and NUL written at textroom's place.
char* keepinroom(size_t n);

// Releases every block: every string kept is gone.
void releasetexts();
