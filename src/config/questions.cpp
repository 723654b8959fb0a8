// The list of configuration questions, in the order they are asked.
#include <string>

#include "config/colours.h"
#include "config/drives.h"
#include "config/limits.h"
#include "config/review.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "names/lists.h"
#include "state/configuration.h"

namespace {

// The value in force is the answer yesno() offers, so Enter keeps it, and the result is written
// straight back into the field.
void askflag(const char* prompt, uint16_t& flag) {
    putstr(prompt, 1);
    flag = static_cast<uint16_t>(yesno(flag));
}

// The low 16 bits of the number typed; Enter keeps `current`, which is
// offered as the display shows it.
uint16_t asknumber(const char* prompt, int32_t current) {
    putstr(prompt, 1);
    return static_cast<uint16_t>(getnumber(current));
}

// The int16_t is widened with its sign, so a stored -1 is offered as -1 and not 65535. The way
// back keeps the low 16 bits: -5 typed becomes 0xfffb, which is -5 again.
void askword(const char* prompt, int16_t& word) { word = static_cast<int16_t>(asknumber(prompt, word)); }

// A limit is at least 1 and at most kMaxLimit, compared unsigned, so -1
// gives the highest.
void asklimit(const char* prompt, uint16_t& limit, bool say_limited) {
    for (;;) {
        // The limit is unsigned here, unlike the printer numbers. -1 typed arrives as 65535 and is
        // cut to kMaxLimit, while 65536 arrives as 0 and is refused.
        uint16_t value = asknumber(prompt, limit);
        if (value > kMaxLimit) {
            limit = kMaxLimit;
            if (!say_limited) return;
            putstr("Limited to ", 1);
            putint(kMaxLimit, 0, 1);
            newline(1);
            return;
        }
        if (value > 0) {
            limit = value;
            return;
        }
        // Only 0 gets here. The limit has not been touched, so the next round offers the old value
        // again.
        putline("Must be at least 1", 1);
    }
}

void asklayout() {
    askflag("Print all info on the same line if possible? ", conf.oneline);
    if (conf.oneline) {
        askflag("Truncate long lines? ", conf.truncate);
    } else {
        // Truncation has no meaning without one-line output, so a value left from before is
        // cleared when its question is left out.
        conf.truncate = 0;
    }
}

// Time and seconds are part of the date, and seconds of the time.
void askdates() {
    askflag("Print file update dates? ", conf.prdate);
    if (conf.prdate) askflag("Include time? ", conf.prtime);
    if (conf.prdate && conf.prtime) askflag("Include seconds? ", conf.prsecs);
    // The order matters: clearing the time first lets the next line clear the seconds too, so "no
    // dates" switches off all three.
    if (!conf.prdate) conf.prtime = 0;
    if (!conf.prtime) conf.prsecs = 0;
}

void askdatestyle() {
    std::string prompt = "Date style";
    for (uint16_t style = 0; style < 4; ++style) {
        prompt += ", " + std::to_string(style) + "=" + stylename(style);
    }
    uint16_t style;
    do {
        style = asknumber(prompt.c_str(), conf.datestyle);
    } while (style > 3);
    // Stored only once it is in range, so a refused answer such as 4 still leaves the old style on
    // offer. setdatestyle() then brings the new one into force.
    conf.datestyle = style;
    setdatestyle();
}

// ESC while typing the new list leaves it empty.
void askexceptions() {
    uint16_t change = 0;
    askflag("Do you want to change the exception list? ", change);
    if (!change) return;
    putline("Enter new exception list (one per line)", 1);
    // The old list is gone before the first new line is typed, so ESC cannot bring it back.
    freelist(conf.exceptlist);
    conf.exceptlist = GET_LIST();
}

void askcolours() {
    uint16_t change = 0;
    askflag("Do you want to change the screen colors? ", change);
    if (change) setcolors();
}

}   // namespace

// Changes only the settings; the catalogue tables keep their size. The caller compares the limits
// afterwards, as settables() does. The tests number the questions by this order, so a question
// added or moved here shifts their key lists.
void askconf() {
    clrscr(1);
    setdrives();
    asklimit("Enter max number of files", conf.maxnf, true);
    asklimit("Enter max number of subdirectories", conf.maxns, false);
    asklimit("Enter max number of disks", conf.maxnv, false);
    askflag("Do you want to extract info from .ARC files? ", conf.arcinfo);
    askflag("Do you want to create .BAK files? ", conf.makebak);
    askword("Enter printer width (columns)", conf.prwidth);
    askword("Enter (printable) lines per page on printer", conf.prlines);
    askword("Enter number of spaces for left margin", conf.lmargin);
    asklayout();
    askflag("Pause at end of page? ", conf.pagepause);
    askflag("Flag duplicate file names? ", conf.dupflag);
    askflag("Print file sizes? ", conf.prsize);
    askdates();
    askflag("Print volume name? ", conf.prvol);
    askflag("Print subdirectory names? ", conf.prdir);
    askflag("Print .ARC file name for members of .ARC file? ", conf.prarc);
    askflag("Print comments? ", conf.prcomment);
    askflag("Print categories? ", conf.prcategory);
    askdatestyle();
    askflag("Start in expert mode (menu display off)? ", conf.expert);
    askflag("PF key layout matching IBM PC? ", conf.ibmpf);
    askexceptions();
    askscreenio();
    askcolours();
}
