// Packed file dates and times as the reports print them.
#pragma once

#include <cstdint>

#include "state/configuration.h"

struct FileDateTime {
    uint16_t day, month, year;   // year in two digits
    uint16_t hour, minute, seconds;
};

// Decodes a DOS packed date (two-digit year).
DateParts unpackdate(uint16_t packed);
// Decodes the date and time of file i.
FileDateTime unpackdt(uint32_t file);
// The full English name of month 1 to 12; "illegal month" for any other.
const char* monthname(unsigned month);
// Writes the date in dateparts as the date style prints it: "dd-Mon-yy" in
// the month-name style, else the three parts in the order of the style
// separated by "/"; the first part right-aligned in `width` characters.
// Returns the end.
char* datetext(char* out, int width);
// The date field of a listing entry: "  dd-Mon-yy" in the month-name style,
// else the three parts separated by "/" in the order of the date style,
// where out holds at least 12 bytes (size); where the text ends.
char* datefieldtext(const FileDateTime& dt, char* out, int size);
