// Packed dates and times, month names and the date field.
#include "reports/datetime.h"

#include <cstring>

#include "catalogue/access.h"
#include "reports/numtext.h"

namespace {

const char* const kMonths[13] = {"illegal month", "January", "February",  "March",   "April",    "May",     "June",
                                 "July",          "August",  "September", "October", "November", "December"};

}   // namespace

DateParts unpackdate(uint16_t packed) {
    DateParts parts;
    parts.day = packed & 0x1f;
    parts.month = (packed >> 5) & 0x0f;
    // The top seven bits count years from 1980: 8 gives 88, and 20 wraps to 0 for 2000.
    parts.year = static_cast<uint16_t>(((packed >> 9) + 80) % 100);
    return parts;
}

FileDateTime unpackdt(uint32_t file) {
    const FileRecord& f = fileat(file);
    DateParts date = unpackdate(f.date);
    FileDateTime dt;
    dt.day = date.day;
    dt.month = date.month;
    dt.year = date.year;
    // A time of 0x6DAF is 13:45:30: 13 in the top five bits, 45 in the middle six, and 15 doubled,
    // as seconds are stored in twos.
    dt.hour = f.time >> 11;
    dt.minute = (f.time >> 5) & 0x3f;
    dt.seconds = static_cast<uint16_t>((f.time & 0x1f) * 2);
    return dt;
}

// Four bits can also hold 0 and 13 to 15, which all end up on entry 0.
const char* monthname(unsigned month) { return month < 13 ? kMonths[month] : kMonths[0]; }

char* datetext(char* out, int width) {
    if (conf.datestyle == kDateStyleMonthName) {
        char* end = numtext(out, dateparts.day, width);
        *end++ = '-';
        std::memcpy(end, monthname(dateparts.month), 3);
        end[3] = '-';
        return numtext(end + 4, dateparts.year, 2);
    }
    char* end = numtext(out, *datefield[0], width);
    *end++ = '/';
    end = numtext(end, *datefield[1], 2);
    *end++ = '/';
    return numtext(end, *datefield[2], 2);
}

char* datefieldtext(const FileDateTime& dt, char* out, int size) {
    // The month-name style is the longest, 4 + 1 + 3 + 1 + 2 = 11 characters, which leaves one
    // byte for a terminator.
    if (size < 12) {
        *out = '\0';
        return out;
    }
    // datetext reads the shared dateparts, so whatever date it held before is lost here.
    dateparts = DateParts{dt.month, dt.day, dt.year};
    return datetext(out, 4);
}
