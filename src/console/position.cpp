// Line ends, positions and the bell.
#include "console/position.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "state/target.h"

#include <cstdio>

void newline(int flag) {
    if (!flag) {
        std::fputc('\n', target.outfp);
    } else if (!directvideo()) {
        dos_putch('\n');
    } else {
        // A row is 160 bytes: from 330 (row 2) this gives (2 + 1) * 160 = 480. After the last row
        // that lies below the screen, and scrollcheck brings it back.
        cursorpos = static_cast<uint16_t>((cursorpos / 160 + 1) * 160);
        scrollcheck(0);
    }
}

void linestart() {
    if (directvideo()) {
        cursorpos = static_cast<uint16_t>(cursorpos / 160 * 160);
    } else {
        dos_putch('\r');
    }
}

void gotoxy(int col, int row, int flag) {
    if (!flag) return;
    if (directvideo()) {
        cursorpos = static_cast<uint16_t>(row * 160 + col * 2);
        return;
    }
    char seq[24];
    // The sequence counts from 1, the callers from 0: column 0, row 24 becomes row 25, column 1.
    std::snprintf(seq, sizeof seq, "\x1b[%u;%uH", row + 1, col + 1);
    dos_putstr(seq);
}

void beep() { dos_putch('\a'); }
