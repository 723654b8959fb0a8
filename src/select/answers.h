// The questions that the selection dialogs share. Each returns 0 when the
// dialog may go on and 1 when it is to fail (the line input has shown its
// notice for Esc; an empty answer fails without one).
#pragma once

#include <cstdint>

#include "dos/memory.h"

// A pattern of up to `most` characters; an empty answer fails.
int askpattern(const char* question, int most, CoreStr* pattern);
// As askpattern, for texts a file may lack: an empty answer leaves none
// and goes on; only Esc fails.
int askoptional(const char* question, CoreStr* pattern);
// A volume-name pattern, blank-padded to the 11 characters that volume
// names are stored with; `padstar` pads one that begins with * as well.
// A lone * is never padded.
int askdiskname(const char* question, int padstar, CoreStr* pattern);
// The two dates of a range as packed DOS dates.
int askdates(uint16_t* earliest, uint16_t* latest);

// Month, day and year (below 80: 2000 and later) as a packed DOS date.
uint16_t packdate(int month, int day, int year);
