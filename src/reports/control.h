// The printer profile's control strings as a report sends them.
#pragma once

#include <cstdint>

// True when the cover page advance is the single byte 0: printed pages
// after the first wait for "Ready printer".
bool pauseadvance();
// Sends a control string to the report stream.
void putcontrol(const uint8_t* string);
