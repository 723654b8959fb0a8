// What every report does around its stream: after each line, a write error
// ends the report and a Ctrl-Break asks whether to stop; at the end the
// stream is closed.
#include <cstdio>
#include <string>

#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "dos/files.h"
#include "dos/hooks.h"
#include "dos/keyboard.h"
#include "dos/prncommand.h"
#include "output/reportcheck.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

namespace {

constexpr int kNoDefault = -1;

bool stopping = false;   // Y to "Abort printing": the report ends at its next check

bool on_screen() { return target.outfp == dos_stdout(); }

// True on Y (breakflag stays set); N clears breakflag. The answer is on
// the screen before the report goes on.
bool askabort() {
    message("Abort printing (Y/N)? ", kMsgNoBeep | kMsgNoWait);
    stopping = yesno(kNoDefault) == 1;
    if (!stopping) breakflag = 0;
    setcursor(1);
    return stopping;
}

// While the printer takes nothing: a Ctrl-Break still asks, and once the
// user said Y what the printer has not taken is given up.
bool printerstuck() {
    dos_kbhit();
    return breakflag && (stopping || askabort());
}

// The printer command's own last words follow, so that the user learns why.
void output_error() {
    std::string said = target.dest == 'P' ? dos_printer_error() : "";
    if (said.empty()) {
        message("Output error (full disk?)", 0);
        return;
    }
    std::snprintf(msgbuf, sizeof msgbuf, "Output error (full disk?)\n%s", said.c_str());
    message(msgbuf, 0);
}

}   // namespace

void startcheck() {
    stopping = false;
    dos_setprinterstall(printerstuck);
}

int reportcheck() {
    if (std::ferror(target.outfp)) {
        // Closed in full, so that a printer command that failed says why.
        if (!on_screen()) dos_fclose(target.outfp);
        target.outfp = dos_stdout();
        output_error();
        return kReportFailed;
    }
    // What the screen shows keeps up with a report that goes elsewhere.
    if (!on_screen()) conout_flush();
    if (stopping) return kReportAborted;
    dos_kbhit();
    if (!breakflag) return kReportGoOn;
    return askabort() ? kReportAborted : kReportGoOn;
}

void dropdest() {
    if (on_screen()) return;
    if (target.dest == 'P') dos_printer_giveup();
    dos_fclose(target.outfp);
    target.outfp = dos_stdout();
}

int closedest() {
    if (on_screen()) return 0;
    int failed = dos_fclose(target.outfp) != 0;
    target.outfp = dos_stdout();
    if (failed) output_error();
    return failed;
}
