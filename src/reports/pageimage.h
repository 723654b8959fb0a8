// The page image: the lengths of the column lines at the start of one
// block, then header slots, then a column area per column, each a run of
// slots of cw + 1 bytes, then the row that goes out. Writing is cut at the
// end of a slot and nothing is written outside the current column's
// slots, so no text can reach another line. A line's length is kept when
// it is finished, so that writing the page out never counts its
// characters.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMaxColumns = 10;   // the column-start table
constexpr int kMostColumns = 9;   // the most a listing or cover sheet is laid out in
constexpr int kSlotSpare = 100;   // bytes after each column area
constexpr int kRowExtra = 8;      // a row's bytes beyond M + W: box, line end
constexpr uint32_t kNoHeading = 0xffffffff;

// Page geometry, fixed at the start of a report; the output step may still
// lower M and raise L.
struct PageGeometry {
    uint16_t L;    // lines per page, header lines included
    uint16_t M;    // spaces before every printed line
    uint16_t N;    // columns
    uint16_t cw;   // column width
    uint16_t W;    // usable width: N columns and the gaps between them
    uint16_t W0;   // room for text on a line: width - M
};

// The page in core and where composition stands.
struct PageImage {
    char* buffer;   // one block of the core budget
    size_t size;
    PageGeometry g;
    uint16_t F, B;                   // fixed and base widths of an entry
    char* colstart[kMaxColumns];     // area starts of the current page
    uint16_t* lengths;               // of every column line: g.L for each column
    char* row;                       // where a row is put together to go out
                                     // in one write: M + W + kRowExtra bytes
    char* slot;                      // the line being composed
    uint16_t* length;                // where the slot's length goes
    char* areaend;                   // end of the current column's slots
    uint16_t pos;                    // write position inside the slot
    uint16_t C;                      // columns started since the report began
    uint32_t l;                      // lines of the current column in use (may pass
                                     // the longest page by a few)
    uint16_t H;                      // header lines of the current page
    uint32_t heading = kNoHeading;   // the disk and start whose cover heading
                                     // the header lines hold
    uint16_t aborted;                // the user stopped the printing
    uint16_t failed;                 // the report stream failed (and is closed)
};

extern PageImage page;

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

// Appends text (at most n characters of it) to the current slot, cut at
// its end; the characters written.
int slotput(const char* text);
int slotputn(const char* text, int n);
// Appends the n bytes (no NUL among them), cut at the slot's end.
void slotbytes(const char* bytes, int n);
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
