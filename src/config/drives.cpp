#include "config/drives.h"

#include <cstdio>

#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "state/configuration.h"

namespace {

bool is_letter(int key) { return key >= 'A' && key <= 'Z'; }

// Asks until a letter comes; the drive string holds the key alone while it
// is none, and the search pattern is left as it was.
void askdrive(int i, const char* ordinal) {
    for (;;) {
        putstr("Enter ", 1);
        putstr(ordinal, 1);
        putstr(" disk drive to be used for diskette indexing? ", 1);
        int key = getkey();
        conf.idxdrive[i][0] = static_cast<char>(key);
        conf.idxdrive[i][1] = '\0';
        if (is_letter(key)) break;
        newline(1);
        putline("Must be a letter", 1);
    }
    std::snprintf(conf.idxdrive[i], sizeof conf.idxdrive[i], "%c:\\", conf.idxdrive[i][0]);
    std::snprintf(conf.idxspec[i], sizeof conf.idxspec[i], "%s*.*", conf.idxdrive[i]);
}

}   // namespace

void setdrives() {
    askdrive(0, "first");
    askdrive(1, "second");
    newline(1);
    putline("Note: this does not change the logged drive", 1);
    putline("(the drive used for Get/Write if not explicitly specified).", 1);
}
