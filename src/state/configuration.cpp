/*
 * Defines the shared settings, filled by start_values during static initialisation, and the table
 * that turns a date style into a print order.
 */
#include "state/configuration.h"

// The values in force when the program starts, before the defaults.
Configuration start_values() {
    Configuration c{};
    c.scrlines = 25;
    c.scrcols = 80;
    static const uint16_t attr[kColourSlots] = {0, 1, 0, 0};
    static const uint16_t fg[kColourSlots] = {7, 7, 0, 0};
    static const uint16_t bg[kColourSlots] = {0, 0, 7, 0};
    for (int i = 0; i < kColourSlots; ++i) {
        c.colattr[i] = attr[i];
        c.colfg[i] = fg[i];
        c.colbg[i] = bg[i];
    }
    return c;
}

Configuration conf = start_values();
DateParts dateparts;
// Null pointers until setdatestyle has run, so it must come before the first use.
uint16_t* datefield[3];
char msgbuf[512];
CoreStr cnfname;

void setdatestyle() {
    // Keeps the index within the four rows below.
    if (conf.datestyle > 3) conf.datestyle = 0;
    // Styles 1 and 3 share an order; style 3 differs in showing the month by name.
    uint16_t* const orders[4][3] = {
        {&dateparts.month, &dateparts.day, &dateparts.year},
        {&dateparts.day, &dateparts.month, &dateparts.year},
        {&dateparts.year, &dateparts.month, &dateparts.day},
        {&dateparts.day, &dateparts.month, &dateparts.year},
    };
    for (int i = 0; i < 3; ++i) datefield[i] = orders[conf.datestyle][i];
}
