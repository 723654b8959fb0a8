/*
 * Carries out the menu's statistics, shell and quit commands. Leaving for the shell or for good
 * goes through plain_display, which puts the display into a plain state, and consolemode(2).
 * dosshell undoes this when the shell ends, while quickquit exits the program.
 */
#include "shell/commands.h"

#include <cstdio>
#include <cstdlib>

#include "catalogue/catalogue.h"
#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "dos/exec.h"
#include "dos/memory.h"
#include "output/reportcheck.h"
#include "state/configuration.h"
#include "state/state.h"

void statistics() {
    std::snprintf(msgbuf, sizeof msgbuf,
                  "\n%10u  files          (%u max)\n%10u  subdirectories (%u max)\n"
                  "%10u  disks          (%u max)\n%10lu  bytes of (contiguous) core remaining.",
                  catalogue.nf, conf.maxnf, catalogue.ns, conf.maxns, catalogue.nv, conf.maxnv,
                  static_cast<unsigned long>(coreleft()));
    putstr(msgbuf, 1);
}

namespace {

// DOS calls with the display mode reset and plain attributes.
void plain_display() {
    conf.screenio = 0;
    setscreen(1);
    plainattr();
}

}   // namespace

void dosshell() {
    // plain_display sets conf.screenio to 0, so the configured method is saved here and put back
    // before the screen is cleared.
    uint16_t method = conf.screenio;
    plain_display();
    conf.screenio = method;
    clrscr(1);
    std::fputs("Loading secondary copy of COMMAND.COM, type EXIT to return to TALBRICK\n", dos_stdout());
    setcursor(1);
    consolemode(2);
    // Nonzero means that the shell could not be started. A shell whose last command failed still
    // counts as having run.
    if (dos_shell() != 0) message("Unable to load COMMAND.COM", kMsgStatus | kMsgNoBeep);
    consolemode(1);
    setattr(0);   // the shell left the terminal's own colours
}

void quickquit() {
    // Has to come before std::exit, which does not return to the menu.
    dropdest();
    consolemode(2);
    plain_display();
    clrscr(1);
    std::exit(0);
}

void askquit() {
    // kMsgNoWait leaves the keystroke for yesno. With an answer other than yes the function
    // returns and the menu goes on.
    message("Return to DOS (Y/N)? ", kMsgNoBeep | kMsgNoWait);
    if (yesno(1)) quickquit();
}
