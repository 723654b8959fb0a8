// Device information of a handle (IOCTL functions 4400h and 4401h).
//
// Only standard output (handle 1), the console, has device information
// here. Its raw bit (bit 5) is kept and reported; output behaves the same
// in both states, since the terminal is in raw mode throughout.
#pragma once

#include <cstdint>

// 0 on success; 1 for a handle without device information.
int dos_getdevinfo(int handle, uint16_t* info);
int dos_setdevinfo(int handle, uint16_t info);
// Tests: the console's word as at start-up.
void dos_resetdevinfo();
