// The profile's control strings on their way to the printer.
#include "reports/control.h"
#include "dos/prncode.h"
#include "reports/profile.h"
#include "state/target.h"

bool pauseadvance() { return profile.coveradvance[0] == 1 && profile.coveradvance[1] == 0; }

// As they stand: a printer that takes UTF-8 text still gets the bytes of
// its escape sequences.
void putcontrol(const uint8_t* string) { dos_putcontrol(target.outfp, string + 1, string[0]); }
