// What every report does around its stream: after each line, a write error
// ends the report and a Ctrl-Break asks whether to stop; at the end the
// stream is closed.
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/input.h"
#include "dos/conout.h"
#include "dos/files.h"
#include "dos/keyboard.h"
#include "output/output.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

constexpr int kNoDefault = -1;

bool on_screen() { return target.outfp == dos_stdout(); }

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

}  // namespace

int reportcheck() {
    if (std::ferror(target.outfp)) {
        dropdest();
        output_error();
        return kReportFailed;
    }
    dos_kbhit();
    if (!breakflag) return kReportGoOn;
    message("Abort printing (Y/N)? ", kMsgNoBeep | kMsgNoWait);
    if (yesno(kNoDefault) == 1) return kReportAborted;
    breakflag = 0;
    return kReportGoOn;
}

void dropdest() {
    if (!on_screen()) dos_fclose(target.outfp);
    target.outfp = dos_stdout();
}

int closedest() {
    if (on_screen()) return 0;
    int failed = dos_fclose(target.outfp) != 0;
    target.outfp = dos_stdout();
    if (failed) output_error();
    return failed;
}
