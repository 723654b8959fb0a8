// The settings shared with the indexing program, and their defaults.
#pragma once

#include <cstdint>

#include "dos/memory.h"
#include "state/filespec.h"

constexpr int kColourSlots = 4;               // normal text, highlights, status, border
constexpr int kCategories = 26;               // one per letter A..Z
constexpr int kCategoryBuf = 23;              // 22 characters and NUL
constexpr uint16_t kDateStyleMonthName = 3;   // dates as dd-Mon-yy

struct Configuration {
    char idxdrive[2][4];   // "A:\"
    char idxspec[2][7];    // "A:\*.*"
    char catstr[kCategories][kCategoryBuf];
    // Flags (0 or 1), in the order the configuration file stores them.
    uint16_t snowchk, rawmode, expert, makebak, arcinfo, ibmpf, wantcolor, truncate, oneline, pagepause, dupflag,
        prsize, prdate, prtime, prsecs, prvol, prdir, prarc, prcomment, prcategory;
    // Words, in file order.
    uint16_t maxnf, maxnv, maxns;
    int16_t prwidth, prlines;
    uint16_t datestyle;
    int16_t lmargin;
    uint16_t vidseg;
    uint16_t screenio;   // 0 DOS calls, 1 monochrome, 2 colour direct video
    uint16_t scrlines, scrcols;
    uint16_t colattr[kColourSlots], colfg[kColourSlots], colbg[kColourSlots];
    FileSpec* exceptlist;   // owned; nullptr when empty
};

extern Configuration conf;

// The print order of month, day and year for the date style: each entry
// points at the value the report fills in before printing a date.
struct DateParts {
    uint16_t month, day, year;
};
extern DateParts dateparts;
extern uint16_t* datefield[3];

extern char msgbuf[512];   // scratch for composed messages
extern CoreStr cnfname;    // the current configuration file name

// Recomputes datefield from datestyle; a style above 3 becomes 0.
void setdatestyle();
// The values in force when the program starts, before the defaults: screen
// size, colours, no categories, no exception list.
Configuration start_values();
