// The "--More--" pauses of a report on the screen.
#include "output/screenpage.h"

#include "console/pauses.h"
#include "console/screen.h"
#include "state/target.h"

namespace {

constexpr int kColumns = 80;

int written = 0;   // rows of the report since the start or the last pause

}   // namespace

void screenpagestart() { written = 0; }

void screenline(int width) {
    if (target.dest != 'S') return;
    int rows = width / kColumns + 1;
    if (written > 0 && written + rows > screenlines() - 1) {
        more();
        written = 0;
    }
    written += rows;
}
