// Date (function 2Ah) and time of day (function 2Ch) from the local clock.
#pragma once

#include <cstdint>

struct DosDate {
    uint16_t year;
    uint8_t month, day;
};

struct DosTime {
    uint8_t hour, minute, second, hundredths;
};

DosDate dos_getdate();
DosTime dos_gettime();

// Lets `ms` milliseconds pass, what was written shown on the terminal first
// (the pauses that wait on the clock).
void dos_idle(int ms);
