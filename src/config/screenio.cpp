// The screen I/O question: DOS calls (raw or cooked), or direct video on
// the monochrome or the colour adapter.
#include "config/review.h"
#include "console/input.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/video.h"
#include "state/configuration.h"

namespace {

// Output goes on from the bottom row of the newly chosen screen, the
// terminal's in force (the stored screen length may differ).
int lastrow() { return screenlines() - 1; }

uint16_t bottomrow() { return static_cast<uint16_t>(lastrow() * 160); }

void usedoscalls() {
    conf.screenio = 0;
    gotoxy(0, lastrow(), 1);
    putstr("Want raw mode (faster screen I/O)? ", 1);
    if (yesno(conf.rawmode)) {
        conf.rawmode = 1;
        consolemode(1);
    } else {
        // Back to cooked only if the console was raw.
        consolemode(0);
        conf.rawmode = 0;
    }
}

void usemonochrome() {
    conf.snowchk = 0;
    conf.vidseg = kMonoSegment;
    cursorpos = bottomrow();
    conf.screenio = 1;
}

void usecolour() {
    conf.vidseg = kColorSegment;
    cursorpos = bottomrow();
    conf.screenio = 2;
    putstr("Do you suffer from snow and flicker: ", 1);
    conf.snowchk = static_cast<uint16_t>(yesno(conf.snowchk));
}

}   // namespace

void askscreenio() {
    for (;;) {
        putstr("Screen I/O: D=Dos calls, M=Monochrome, C=Color graphics adaptor: ", 1);
        switch (getkey()) {
            case 'D': usedoscalls(); return;
            case 'M': usemonochrome(); return;
            case 'C': usecolour(); return;
            default: break;
        }
    }
}
