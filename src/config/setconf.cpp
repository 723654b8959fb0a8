#include "config/setconf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/conffile.h"
#include "config/defaults.h"
#include "config/limits.h"
#include "config/review.h"
#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "names/paths.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

constexpr int kEsc = 0x1b;

bool skippedload;   // of the last start-up

// getconf, with a limit of 0 from the file mended; what follows is in the
// colours it read.
int readconf(const char* name) {
    int result = getconf(name);
    mendlimits(name);
    setattr(0);
    return result;
}

// No tables are held now; the user may leave the program (ESC) or go back
// to the dialog to lower the limits.
void outofmemory() {
    const int flags = kMsgNoWait | kMsgSameLine;
    message("Not enough memory.  Try again with smaller limits, ", flags);
    message("ESC to abort", flags);
    message(" (back to DOS), any other key to continue: ", flags);
    if (rawkey() != kEsc) return;
    consolemode(2);
    clrscr(1);
    setcursor(1);   // direct video: the cleared screen is what stays shown
    std::exit(1);
}

bool eraseagreed() {
    message("Size limits cannot be changed with a database in core.\nDo you want to erase data in core? ",
            kMsgNoBeep | kMsgNoWait);
    return yesno(0) == 1;
}

// Sizes the tables afresh when the limits differ from `held`, those of the
// tables held. 1 when they could not be had (the user goes on).
int settables(Limits* held) {
    if (currentlimits() == *held) return 0;
    if (catalogue.nv > 0 && !eraseagreed()) {
        setlimits(*held);
        return 0;
    }
    if (held->maxnf > 0) dropcat();
    if (alloccat() == 0) {
        *held = currentlimits();
        return 0;
    }
    *held = kNoTables;
    outofmemory();
    return 1;
}

// A file name, completed from cnfname, which it replaces; false on ESC.
bool askcnfname() {
    putstr("Enter configuration file name (default is ", 1);
    puttext(cnfname.get(), 1);
    putline("):", 1);
    CoreStr typed = getname(60, 1);
    CoreStr name = makename(typed.get(), cnfname.get(), "");
    if (!name) return false;
    cnfname = std::move(name);
    return !aborted;
}

void readorask() {
    newline(1);
    putstr("Read a configuration file? ", 1);
    if (!yesno(0)) {
        askconf();
    } else if (askcnfname()) {
        readconf(cnfname.get());
    }
}

// The display and the changes, until the user wants none.
void edit(bool clear) {
    for (;;) {
        showconf(clear);
        clear = true;
        newline(1);
        putstr("Do you want to make any changes or read in a configuration file? ", 1);
        if (!yesno(0)) return;
        readorask();
    }
}

void save() {
    newline(1);
    putstr("Do you want to save configuration info? ", 1);
    if (yesno(0) && askcnfname()) putconf(cnfname.get());
}

void review(Limits held, bool clear) {
    do {
        edit(clear);
        clear = true;
    } while (settables(&held) != 0);
    save();
}

// The configuration file name from the command line, MRVLCNF and the
// default, component by component.
void buildcnfname() {
    cnfname = makename(cnfname.get(), std::getenv("MRVLCNF"), "MARVOLAN.CNF");
    if (cnfname) return;
    std::fputs("Not enough memory to start\n", dos_stdout());
    std::exit(1);
}

// A first run, or a file that cannot be read, goes through the review so
// that the program can be set up; the failure message stays in view.
void startup() {
    skippedload = true;
    catalogue.loaded = 0;
    defconf();
    std::memset(msgbuf, 0, sizeof msgbuf);
    // The terminal's own colours would show wherever the screen is cleared
    // before the first highlight: a light theme in patches.
    setattr(0);
    clrscr(1);
    buildcnfname();
    if (readconf(cnfname.get()) != 0) {
        dbname_given = 0;
        review(kNoTables, false);
        return;
    }
    Limits held = kNoTables;
    if (settables(&held) == 0) {
        skippedload = false;
        getktz();
        return;
    }
    review(held, true);
}

}   // namespace

bool startupskippedload() { return skippedload; }

void setconf(SetconfMode mode) {
    if (mode == SetconfMode::startup) {
        startup();
    } else {
        review(currentlimits(), true);
    }
}
