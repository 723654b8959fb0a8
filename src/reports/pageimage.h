// The page image: the lengths of the column lines at the start of one
// block, then header slots, then a column area per column, each a run of
// slots of cw + 1 bytes, then the row that goes out. Writing is cut at the
// end of a slot and nothing is written outside the current column's
// slots, so no text can reach another line. A line's length is kept when
// it is finished, so that writing the page out never counts its
// characters.
#pragma once

#include <cstdint>

#include "reports/listing.h"

// Sizes and allocates the image for page.g; false when out of core.
bool pagealloc();
void pagefree();
// A fresh page: everything zero, no header lines.
void pageclear();
// A fresh page under the header lines of the last one.
void pageclearcolumns();

// Stores a header line (cut to W characters) in the next header slot.
void putheader(const char* text);
// Places the column areas after the header slots.
void placecolumns();
// Makes column k's first slot the current one.
void startcolumn(int k);

// Appends text to the current slot, cut at its end.
void slotput(const char* text);
void slotputn(const char* text, int n);
void slotblanks(int n);
// Ends the current line and moves to the next slot.
void finishline();

// Blanks from `at`, none for n <= 0; where they end.
char* fillblanks(char* at, int n);

// Header line h and line j of column c of the current page, and the
// length of that line (0 for a line never finished).
const char* headerline(int h);
const char* columnline(int c, int j);
int columnlength(int c, int j);
