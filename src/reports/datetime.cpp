// Packed dates and times, month names and the date field.
#include "reports/datetime.h"

#include <cstring>

#include "catalogue/access.h"
#include "reports/numtext.h"
#include "state/configuration.h"

namespace {

const char* const kMonths[13] = {"illegal month", "January", "February", "March",     "April",
                                 "May",           "June",    "July",     "August",    "September",
                                 "October",       "November", "December"};

}  // namespace

FileDateTime unpackdt(uint32_t file) {
    const FileRecord& f = fileat(file);
    FileDateTime dt;
    dt.day = f.date & 0x1f;
    dt.month = (f.date >> 5) & 0x0f;
    dt.year = static_cast<uint16_t>(((f.date >> 9) + 80) % 100);
    dt.hour = f.time >> 11;
    dt.minute = (f.time >> 5) & 0x3f;
    dt.seconds = static_cast<uint16_t>((f.time & 0x1f) * 2);
    return dt;
}

const char* monthname(unsigned month) { return month < 13 ? kMonths[month] : kMonths[0]; }

void datefieldtext(const FileDateTime& dt, char* out, int size) {
    if (size < 12) {
        *out = '\0';
        return;
    }
    if (conf.datestyle == 3) {
        char* end = numtext(out, dt.day, 4);
        *end++ = '-';
        std::memcpy(end, monthname(dt.month), 3);
        end[3] = '-';
        numtext(end + 4, dt.year, 2);
        return;
    }
    dateparts.month = dt.month;
    dateparts.day = dt.day;
    dateparts.year = dt.year;
    char* end = numtext(out, *datefield[0], 4);
    *end++ = '/';
    end = numtext(end, *datefield[1], 2);
    *end++ = '/';
    numtext(end, *datefield[2], 2);
}
