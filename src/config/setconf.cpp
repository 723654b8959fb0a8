#include "config/setconf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/conffile.h"
#include "config/defaults.h"
#include "console/console.h"
#include "console/input.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "names/paths.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

constexpr int kEsc = 0x1b;

// The tables for the limits in force; 0 when they were had. Without them
// the user may leave the program (ESC) or go on with no database.
int allocate_tables() {
    if (alloccat() == 0) return 0;
    const int flags = kMsgNoWait | kMsgSameLine;
    message("Not enough memory.  Try again with smaller limits, ", flags);
    message("ESC to abort", flags);
    message(" (back to DOS), any other key to continue: ", flags);
    if (rawkey() == kEsc) {
        consolemode(2);
        clrscr(1);
        std::exit(1);
    }
    return 1;
}

// The configuration file name from the command line, MRVLCNF and the
// default, component by component.
void build_cnfname() {
    cnfname = makename(cnfname.get(), std::getenv("MRVLCNF"), "MARVOLAN.CNF");
    if (cnfname) return;
    std::fputs("Not enough memory to start\n", dos_stdout());
    std::exit(1);
}

}  // namespace

void setconf_startup() {
    catalogue.loaded = 0;
    defconf();
    std::memset(msgbuf, 0, sizeof msgbuf);
    clrscr(1);
    build_cnfname();
    if (getconf(cnfname.get()) == 0) {
        if (allocate_tables() == 0) getktz();
        return;
    }
    dbname_given = 0;
    newline(1);
    allocate_tables();
}
