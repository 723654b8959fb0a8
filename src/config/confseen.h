// The configuration file as this program last read or wrote it. The
// indexing program reads and writes the same file, and a save writes the
// whole record it holds, so before a save replaces the file it tells
// whether another program has changed it since.
#pragma once

// Notes the file that the DOS name leads to as it is now: getconf once it
// has opened it, putconf once it has written it. A device or a FIFO is
// not noted.
void confseen_note(const char* name);
// True when the name leads to the file last noted and that file has been
// changed or replaced since (not when it is gone, or another was noted).
bool confseen_changed(const char* name);
void resetconfseen();
