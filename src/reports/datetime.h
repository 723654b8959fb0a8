// Packed file dates and times as the reports print them.
#pragma once

#include <cstdint>

struct FileDateTime {
    uint16_t day, month, year;       // year in two digits
    uint16_t hour, minute, seconds;
};

// Decodes the date and time of file i.
FileDateTime unpackdt(uint32_t file);
// The full English name of month 1 to 12; "illegal month" for any other.
const char* monthname(unsigned month);
// The date field of a listing entry: "  dd-Mon-yy" in date style 3, else
// the three parts separated by "/" in the order of the date style; out
// holds at least 12 bytes.
void datefieldtext(const FileDateTime& dt, char* out, int size);
