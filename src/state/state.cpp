/*
 * Defines the shell's shared state, zero at start; resetstate returns every variable to zero.
 */
#include "state/state.h"

Stamp stamp;
std::atomic<uint16_t> breakflag;
uint16_t menushown;
uint16_t msgshown;
uint16_t scrolledaway;
uint16_t dbname_given;
uint16_t columns;

void resetstate() {
    stamp = Stamp{};
    breakflag = 0;
    menushown = msgshown = scrolledaway = dbname_given = 0;
    columns = 0;
}
