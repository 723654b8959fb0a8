// The fixed pauses: ready the printer, more, back to the menu, what.
#include "console/pauses.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/keyboard.h"
#include "state/state.h"

namespace {

constexpr int kCtrlC = 0x03;

// Shows a prompt and waits for one key, which is returned.
int prompt_key(const char* prompt) {
    putstr(prompt, 1);
    setcursor(1);
    return readkey();
}

}   // namespace

// The message is gone from the screen while the printer works.
void readyprinter() {
    message("Ready printer", kMsgStatus | kMsgNoBeep);
    linestart();
    clreol(1);
    setcursor(1);
}

void more() {
    // A Ctrl-C here is the user's wish to stop the report that paused.
    if (prompt_key("--More--") == kCtrlC) breakflag = 1;
    clrscr(1);
}

void menuwait() { prompt_key("Hit any key for main menu..."); }

void what() {
    dos_flushkb();
    message("What?", 0);
}
