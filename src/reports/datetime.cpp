// Packed dates and times, month names and the date field.
#include "reports/datetime.h"

#include <cstdio>

#include "catalogue/access.h"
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
    if (conf.datestyle == 3) {
        std::snprintf(out, static_cast<size_t>(size), "  %2u-%.3s-%2u", dt.day, monthname(dt.month), dt.year);
        return;
    }
    dateparts.month = dt.month;
    dateparts.day = dt.day;
    dateparts.year = dt.year;
    std::snprintf(out, static_cast<size_t>(size), "  %2u/%2u/%2u", *datefield[0], *datefield[1], *datefield[2]);
}
