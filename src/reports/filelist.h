// The file listing engine: listings (kind 1), the backups check (kind 2)
// and the disk covers (kind 3) compose each page in core, column by column,
// and write it out row by row to the printer, the screen or a disk file.
#pragma once

enum ListKind : int { kListing = 1, kBackups = 2, kCovers = 3 };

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
