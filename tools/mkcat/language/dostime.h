// mkcat: the DOS packed date and time of a directory entry.
#pragma once

#include <cstdint>

namespace mkcat {

// The packed date of a day, held to the years it can store (1980 to 2107).
uint16_t dosdate(int year, int month, int day);

// The packed time of day, to the even second.
uint16_t dostime(int hour, int minute, int second);

}   // namespace mkcat
