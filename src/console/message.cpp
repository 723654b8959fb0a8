// Messages and right-aligned numbers.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/fitline.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "state/configuration.h"
#include "state/state.h"

// kMsgStatus wins over kMsgSameLine when both are given. The wait uses readkey, so the key is not
// echoed and an extended key is taken whole.
void message(const char* text, int flags) {
    msgshown = 1;
    if (!(flags & kMsgNoBeep)) beep();
    if (flags & kMsgStatus) {
        gotoxy(0, screenlines() - 1, 1);
    } else if (!(flags & kMsgSameLine)) {
        newline(1);
    }
    puthighstr(text);
    // Removes what a longer, earlier text left on the row, which matters most on the status line.
    clreol(1);
    if (flags & kMsgNoWait) return;
    puthighstr(kHitAnyKey);
    setcursor(1);
    readkey();
}

void putplainline(const char* text) {
    putfield(static_cast<int>(std::strlen(text)), text, 1);
    newline(1);
}

void hint(const char* text) {
    msgshown = 1;
    newline(1);
    // putstr would take form feeds and tabs as highlight switches; putfield does not.
    putfield(static_cast<int>(std::min(std::strlen(text), kLineWidth)), text, 1);
    clreol(1);
}

namespace {

// Writes msgbuf right-aligned in `width`; returns the length of the text.
int put_number_text(int width, int flag) {
    // The numbers pass through the shared msgbuf, so a text kept there is lost. For -5 in width 4,
    // two blanks go first and 2 is returned, without the padding.
    int len = static_cast<int>(std::strlen(msgbuf));
    if (len < width) putblanks(width - len, flag);
    putstr(msgbuf, flag);
    return len;
}

}   // namespace

int putlong(int32_t value, int width, int flag) {
    std::snprintf(msgbuf, sizeof msgbuf, "%ld", static_cast<long>(value));
    return put_number_text(width, flag);
}

int putint(int16_t value, int width, int flag) {
    std::snprintf(msgbuf, sizeof msgbuf, "%d", value);
    return put_number_text(width, flag);
}

void putline(const char* text, int flag) {
    putstr(text, flag);
    newline(flag);
}
