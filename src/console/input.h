// Keyboard input: command keys, Y/N answers, raw keys, number input (line
// input is getname.h)
// and the console's raw/cooked switch.
#pragma once

#include <cstdint>

#include "dos/memory.h"

extern uint16_t aborted;   // the last line input ended with ESC or no memory

// a to z upper-cased; every other byte (80h-FFh too) stays as it is.
int upcase(int c);

// One whole key: an extended key gives 0, its scan code read and dropped,
// so that it never answers the next question.
int readkey();
int getkey();
int yesno(int def);   // def 1 = Y, 0 = N, anything else = no default
int rawkey();         // places the cursor, reads a key: character, or
                      // scan code * 256 for extended keys
int32_t getnumber(int32_t def);
void consolemode(int mode);   // 0 cooked, 1 raw, 2 restore

// Tests: as at program start: no line input aborted, no console state
// saved by consolemode.
void resetinput();
