// Disk covers, kind 3 of the listing engine: a boxed sheet per disk with a
// heading about the disk and all its files in columns. These are the
// points where covers differ from listings.
#pragma once

#include <cstdint>

// The cover geometry for the menu's column count: lines = cover length - 2
// (the borders take two), margin = cover margin, width = cover width - 4
// (the two sides and a blank inside each). 1 with a message when refused.
int covergeometry();
// Disk selection and the order of covers: disk name, subdirectory, file
// name, extension; afterwards a key change is a change of disk name or
// subdirectory. 0 when there is something to print.
int coverfiles();

// True when a file of `disk` goes on a new cover after one of `prevdisk`:
// the keys changed (keys_changed) and the two disks differ.
bool newcover(uint16_t prevdisk, uint16_t disk, bool keys_changed);
// Position in worklist of the first entry that prints (nselected when
// none does), and in *start where the run of its disk's entries begins.
uint16_t firstcover(uint16_t* start);
// A fresh page for a cover of `disk` with its heading in the header lines:
// volume, date and counts, a blank line, and the disk's comments from
// worklist position `start` on (from the first entry of its name, when
// other disks share it), each followed by a blank line, as long as a line
// for entries remains. Every cover of the disk has the same heading, so
// one that the header lines hold already is kept.
void coverpage(uint16_t disk, uint16_t start);

// The box around a cover. The sides go into a row being put together at
// `at`; each returns where the row goes on.
void covertop();
char* coverleft(char* at);
// Pads a line that has `used` characters after the left side to the right
// side, and draws it; a side of blank leaves the cover open on the right.
char* coverright(char* at, int used);
// The bottom border, then the page advance unless the destination is the
// screen or the advance is the single byte 0.
void coverbottom(bool toscreen);
