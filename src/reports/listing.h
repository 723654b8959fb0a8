// The file listing engine: listings (kind 1), the backups check (kind 2)
// and the disk covers (kind 3) compose each page in core, column by column,
// and write it out row by row to the printer, the screen or a disk file.
#pragma once

#include <cstddef>
#include <cstdint>

enum ListKind : int { kListing = 1, kBackups = 2, kCovers = 3 };

constexpr int kMaxColumns = 10;   // the column-start table
constexpr int kMostColumns = 9;   // the most a listing or cover sheet is laid out in
constexpr int kSlotSpare = 100;   // bytes after each column area
constexpr int kRowExtra = 8;      // a row's bytes beyond M + W: box, line end
constexpr uint32_t kNoHeading = 0xffffffff;

// Page geometry, fixed at the start of a report; the output step may still
// lower M and raise L.
struct PageGeometry {
    uint16_t L;       // lines per page, header lines included
    uint16_t M;       // spaces before every printed line
    uint16_t N;       // columns
    uint16_t cw;      // column width
    uint16_t W;       // usable width: N columns and the gaps between them
    uint16_t W0;      // room for text on a line: width - M
};

// The page in core and where composition stands.
struct PageImage {
    char* buffer;                  // one block of the core budget
    size_t size;
    PageGeometry g;
    uint16_t F, B;                 // fixed and base widths of an entry
    char* colstart[kMaxColumns];   // area starts of the current page
    uint16_t* lengths;             // of every column line: g.L for each column
    char* row;                     // where a row is put together to go out
                                   // in one write: M + W + kRowExtra bytes
    char* slot;                    // the line being composed
    uint16_t* length;              // where the slot's length goes
    char* areaend;                 // end of the current column's slots
    uint16_t pos;                  // write position inside the slot
    uint16_t C;                    // columns started since the report began
    uint32_t l;                    // lines of the current column in use (may pass
                                   // the longest page by a few)
    uint16_t H;                    // header lines of the current page
    uint32_t heading = kNoHeading; // the disk and start whose cover heading
                                   // the header lines hold
    uint16_t aborted;              // the user stopped the printing
    uint16_t failed;               // the report stream failed (and is closed)
};

extern PageImage page;

// Runs the report of the kind, with the column count of the menu. Every
// failure is reported on the message line and ends the report.
void filelist(int kind);

// The steps of filelist. preparepage fixes the geometry of the kind for
// the menu's column count and allocates the page image (1, with a message,
// when refused or out of core); printlisting runs the output step and
// composes and writes worklist's first nselected entries; pagefree (in
// pageimage.h) ends the report.
int preparepage(int kind);
void printlisting(int kind);

// Starts the next column (and a new page when the page is full or newpage
// is set) for the entries of `disk`; `start` is where that disk's entries
// begin in worklist (the cover heading reads it). 0, or 1 when the report
// stream failed.
int nextcol(int kind, uint16_t& C, uint32_t& l, uint16_t disk, int newpage, uint16_t start,
            bool toscreen);
// Writes the composed page to the report stream, row by row; sets
// page.aborted or page.failed when a row check says so.
void putpage(bool toscreen, int kind, uint16_t C);
