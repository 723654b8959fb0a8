// mkcat: the DOS packed date and time of a directory entry.
#include "mkcat/language/dostime.h"

namespace mkcat {

uint16_t dosdate(int year, int month, int day) {
    if (year < 1980) return 1 << 5 | 1;
    if (year > 2107) return 127 << 9 | 12 << 5 | 31;
    return static_cast<uint16_t>((year - 1980) << 9 | month << 5 | day);
}

uint16_t dostime(int hour, int minute, int second) {
    return static_cast<uint16_t>(hour << 11 | minute << 5 | second / 2);
}

}   // namespace mkcat
