#include "config/setconf.h"

#include <cstdlib>
#include <cstring>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/conffile.h"
#include "config/configuration.h"
#include "console/console.h"
#include "console/input.h"
#include "console/screen.h"
#include "select/paths.h"
#include "shell/state.h"

namespace {

// The tables for the limits in force. When they cannot be had the user may
// leave the program (ESC) or go on without them.
void allocate_tables() {
    if (alloccat() == 0) return;
    message("Not enough memory.  Try again with smaller limits, ", kMsgNoWait | kMsgSameLine);
    message("ESC to abort", kMsgNoWait | kMsgSameLine);
    message(" (back to DOS), any other key to continue: ", kMsgNoWait | kMsgSameLine);
    if (rawkey() == 0x1b) {
        consolemode(2);
        clrscr(1);
        std::exit(1);
    }
}

}  // namespace

void setconf_startup() {
    catalogue.loaded = 0;
    defconf();
    std::memset(msgbuf, 0, sizeof msgbuf);
    clrscr(1);
    cnfname = makename(cnfname.get(), std::getenv("MRVLCNF"), "MARVOLAN.CNF");
    if (getconf(cnfname.get()) == 0) {
        allocate_tables();
        getktz();
        return;
    }
    dbname_given = 0;
    newline(1);
    allocate_tables();
}
