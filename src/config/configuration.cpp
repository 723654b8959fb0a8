/*
 * Holds the live settings and their defaults in two layers. start_values gives what is in force
 * from program start, including colours and screen size; defconf then sets limits, printing,
 * flags, drives and the exception list on top, and assigns no colours, screen size or categories.
 * resetconf goes back to the first layer, where the limits are 0, so defconf has to follow it
 * before they are needed.
 */
#include "config/configuration.h"

#include <cstring>

#include "console/screen.h"
#include "dos/memory.h"
#include "select/lists.h"

namespace {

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

// Free core above which the larger default limits are taken.
constexpr uint32_t kSmallCore = 119000;

void set_exception_default() {
    // Released first, since defconf can run again; if newspec returns null, the list is simply
    // empty.
    freelist(conf.exceptlist);
    conf.exceptlist = newspec();
    if (conf.exceptlist != nullptr) splitspec("COMMAND.COM", conf.exceptlist);
}

void set_drive_defaults() {
    for (int i = 0; i < 2; ++i) {
        std::strcpy(conf.idxdrive[i], "A:\\");
        std::strcpy(conf.idxspec[i], "A:\\*.*");
    }
}

}  // namespace

Configuration conf = start_values();
DateParts dateparts;
uint16_t* datefield[3];
char msgbuf[512];
CoreStr cnfname;

void setdatestyle() {
    // Keeps the style within the four rows of orders, as it may come from a file.
    if (conf.datestyle > 3) conf.datestyle = 0;
    uint16_t* const orders[4][3] = {
        {&dateparts.month, &dateparts.day, &dateparts.year},
        {&dateparts.day, &dateparts.month, &dateparts.year},
        {&dateparts.year, &dateparts.month, &dateparts.day},
        {&dateparts.day, &dateparts.month, &dateparts.year},
    };
    for (int i = 0; i < 3; ++i) datefield[i] = orders[conf.datestyle][i];
}

void defconf() {
    // Exactly 119000 bytes free still gives the small limits.
    bool roomy = coreleft() > kSmallCore;
    conf.maxnf = roomy ? 3000 : 1000;
    conf.maxnv = roomy ? 300 : 100;
    conf.maxns = roomy ? 600 : 200;
    conf.prwidth = 80;
    conf.prlines = 60;
    conf.lmargin = 0;
    conf.rawmode = conf.expert = 0;
    conf.snowchk = conf.wantcolor = conf.dupflag = conf.truncate = conf.arcinfo = conf.pagepause = 0;
    conf.ibmpf = conf.oneline = conf.makebak = conf.prcategory = conf.prcomment = conf.prarc =
        conf.prdir = conf.prvol = conf.prsecs = conf.prtime = conf.prdate = conf.prsize = 1;
    cgaoff = 0x01;
    cgamode = 0x2d;
    setscreen(1);
    conf.datestyle = 0;
    setdatestyle();
    set_exception_default();
    set_drive_defaults();
}

void resetconf() {
    // Must come before the assignment, which overwrites the pointer to the list's head.
    freelist(conf.exceptlist);
    conf = start_values();
    setdatestyle();
}
