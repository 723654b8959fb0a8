// The profile's control strings on their way to the printer.
#include "console/screen.h"
#include "reports/profile.h"

bool pauseadvance() { return profile.coveradvance[0] == 1 && profile.coveradvance[1] == 0; }

void putcontrol(const uint8_t* string) {
    for (int i = 1; i <= string[0]; ++i) putch(static_cast<char>(string[i]), 0);
}
