// Command keys, Y/N answers, raw keys, numbers and the raw/cooked switch.
#include "console/input.h"
#include "console/getname.h"

#include <cstdlib>

#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/ioctl.h"
#include "dos/keyboard.h"
#include "state/configuration.h"

uint16_t aborted;

namespace {

constexpr int kEnter = 0x0d;
constexpr uint16_t kRawBit = 0x20;

bool console_saved = false;
uint8_t saved_console_info;

// The IBM keyboard's two columns of function keys renumbered so that the
// left column is F1-F5 and the right one F6-F10.
int ibm_function_key(int scan) {
    static const uint8_t renumbered[] = {0x40, 0x3c, 0x41, 0x3d, 0x42, 0x3e, 0x43, 0x3f};
    if (scan < 0x3c || scan > 0x43) return scan;
    return renumbered[scan - 0x3c];
}

// The number at the start of `text`, if it starts with one.
bool leading_decimal(const char* text, int32_t* value) {
    char* end;
    long n = std::strtol(text, &end, 10);
    if (end == text) return false;
    *value = static_cast<int32_t>(n);
    return true;
}

}   // namespace

int upcase(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

int readkey() {
    keyseen();
    int c = dos_getch();
    if (c == 0) dos_getch();
    return c;
}

// An extended key is one key that is no letter: it echoes nothing.
int getkey() {
    setcursor(1);
    int c = upcase(readkey());
    if (c != kEnter && c != 0) {
        if (c < 0x20) {
            putch('^', 1);
            putch(static_cast<char>(c + 0x40), 1);
        } else {
            putch(static_cast<char>(c), 1);
        }
    }
    newline(1);
    return c;
}

int yesno(int def) {
    const bool has_default = def == 0 || def == 1;
    for (;;) {
        putch(def == 1 ? 'Y' : def == 0 ? 'N' : ' ', 1);
        putblanks(-1, 1);
        int c = getkey();
        if (c == 'Y') return 1;
        if (c == 'N') return 0;
        if (c == kEnter && has_default) return def;
        putstr("\nY or N answer required: ", 1);
    }
}

int rawkey() {
    // Shows the screen before the wait, whoever asked for the key.
    setcursor(1);
    keyseen();
    int c = dos_getch();
    if (c != 0) return c;
    int scan = dos_getch();
    if (conf.ibmpf) scan = ibm_function_key(scan);
    return scan * 256;
}

int32_t getnumber(int32_t def) {
    for (;;) {
        putstr(": ", 1);
        int shown = putlong(def, 0, 1);
        putblanks(-shown, 1);
        CoreStr text = getname(10, 1);
        if (!text) return def;
        int32_t value;
        if (leading_decimal(text.get(), &value)) return value;
        text.reset();
        message("Must enter a number (or just hit return for default)", kMsgNoWait);
    }
}

void consolemode(int mode) {
    if (mode == 2 ? !console_saved : !conf.rawmode) return;
    uint16_t info;
    if (dos_getdevinfo(1, &info) != 0) {
        message("Error getting raw/cooked mode", 0);
        return;
    }
    if (!console_saved) {
        saved_console_info = static_cast<uint8_t>(info);
        console_saved = true;
    }
    uint16_t wanted = static_cast<uint16_t>(info & 0xff & ~kRawBit);
    if (mode == 1) wanted |= kRawBit;
    if (mode == 2) wanted = saved_console_info;
    if (dos_setdevinfo(1, wanted) != 0) message("Error setting raw/cooked mode", 0);
    setcursor(1);
}

void resetinput() {
    aborted = 0;
    console_saved = false;
}
