// The printer profile: control strings sent around reports, the label and
// cover geometry and the characters of the cover box, read from a text file
// (default KTZPRINT.DEF) once per run.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dos/memory.h"

constexpr int kInitCapacity = 20;    // init strings
constexpr int kShortCapacity = 10;   // deinit and cover page advance

// A control string: byte 0 is the count, the bytes follow.
using InitString = uint8_t[1 + kInitCapacity];
using ShortString = uint8_t[1 + kShortCapacity];

struct PrinterProfile {
    CoreStr filename;   // the name read last, the default next time
    uint16_t loaded;    // a read succeeded and R has not cleared it
    CoreStr labelid;    // printed at the foot of every label
    InitString init;    // before listings and the backups check
    InitString labelinit;
    InitString coverinit;
    ShortString deinit;   // after every printed report
    uint8_t labelmargin, labelcolumns, labelwidth, labelsep, labellength, labelprintable;
    uint8_t covermargin, coverwidth, coverlength;
    ShortString coveradvance;   // one byte 0: never sent, pause before pages
    uint8_t boxside, boxtop, boxupperleft, boxupperright, boxlowerleft, boxlowerright;
};

extern PrinterProfile profile;

// Reads the profile unless it is loaded: asks for the file name, checks the
// drive and reads every field. 0 when loaded, 1 when cancelled or failed
// (message shown); the loaded flag is set only when all fields were read.
int getprinter();

// Tests: the empty profile of program start.
void resetprofile();
