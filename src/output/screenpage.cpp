// The "--More--" pauses of a report on the screen.
#include "output/screenpage.h"

#include "console/pauses.h"
#include "console/screen.h"
#include "state/target.h"

namespace {

int written = 0;   // lines of the report since the start or the last pause

}   // namespace

void screenpagestart() { written = 0; }

void screenline() {
    if (target.dest != 'S') return;
    if (written >= screenlines() - 1) {
        more();
        written = 0;
    }
    ++written;
}
