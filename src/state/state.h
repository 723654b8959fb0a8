// Program-wide state of the shell that other parts of the program read.
#pragma once

#include <atomic>
#include <cstdint>

struct Stamp {
    uint16_t year, month, day, hour, minute;
};

extern Stamp stamp;   // date and time at start-up
// Set by the Ctrl-C handler: an atomic that is lock-free is safe to write
// from a signal handler.
extern std::atomic<uint16_t> breakflag;
static_assert(std::atomic<uint16_t>::is_always_lock_free);
extern uint16_t menushown;      // the menu and prompt stand on the screen
extern uint16_t msgshown;       // output may stand below the prompt
extern uint16_t scrolledaway;   // text written after the screen scrolled,
                                // since the last key read
extern uint16_t dbname_given;   // first load uses dbname without asking
extern uint16_t columns;        // column count of the file listing

// Tests: back to the values at program start.
void resetstate();
