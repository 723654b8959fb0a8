/*
 * Lets the user edit the colour table in conf from the keyboard, one cell at a time. setcolors
 * draws the table, puts the cursor on the selected cell, waits for a key and hands it to press,
 * which changes the value, moves the selection or beeps; then the table is drawn again. Edits go
 * straight into conf, and draw begins with setscreen, so they take effect on the next pass. The
 * border row takes part only while conf.screenio is 2.
 */
#include "config/colours.h"

#include <cstring>

#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "state/configuration.h"

namespace {

constexpr int kEnter = 0x0d;
constexpr int kUp = 0x4800, kDown = 0x5000, kLeft = 0x4b00, kRight = 0x4d00, kHome = 0x4700;
constexpr int kBorder = 3;
constexpr int kFirstRow = 7;
constexpr int kFirstColumn = 19;
constexpr int kColumnWidth = 12;

const char kHelp[] =
    "Use + and - keys to cycle forward and backward through colors,\n"
    "cursor arrow keys to select which item is to be changed, and ENTER\n"
    "when done.  On a monochrome system, blue on black will give underline.";

const char* const kLabels[kColourSlots] = {"  Normal text", "  Highlights   ", "  Status info  ", "  Border color "};
const char* const kAttrNames[] = {"none", "bold", "blink", "bold+blink"};
const char* const kColourNames[] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
// Also the last index of kAttrNames and kColourNames, which name() relies on, so a limit and its
// table must change together.
const uint16_t kHighest[3] = {3, 7, 7};   // attribute, foreground, background

// The selected cell: slot (row) and column (attribute, fore-, background).
struct Cell {
    int slot, column;
};

int lastslot() { return conf.screenio == 2 ? kBorder : 2; }

uint16_t& value(const Cell& cell) {
    uint16_t* const columns[3] = {conf.colattr, conf.colfg, conf.colbg};
    return columns[cell.column][cell.slot];
}

// A value that only a damaged file can hold is shown as "?".
const char* name(int column, uint16_t v) {
    if (v > kHighest[column]) return "?";
    return column == 0 ? kAttrNames[v] : kColourNames[v];
}

void drawlabel(int slot, int label_slot) {
    setattr(label_slot);
    putstr(kLabels[slot], 1);
    setattr(0);
    // Pads to column 19 whatever the label's length: the 13 characters of the first label leave 6
    // blanks.
    putblanks(kFirstColumn - static_cast<int>(std::strlen(kLabels[slot])), 1);
    putfield(kColumnWidth, name(0, conf.colattr[slot]), 1);
    putfield(kColumnWidth, name(1, conf.colfg[slot]), 1);
}

// The border takes only the bold bit, and shows in normal colours.
void drawborder() {
    uint16_t& attr = conf.colattr[kBorder];
    // Runs after each key, so it also narrows what change() stored: + on bold gives 2, which
    // becomes none, and - on none gives 3, which becomes bold.
    if (attr == 2) attr = 0;
    if (attr >= 3) attr = 1;
    drawlabel(kBorder, 0);
    newline(1);
    setcga(cgamode, static_cast<uint8_t>(attrof(kBorder) + 0x30));
}

void draw() {
    setscreen(0);
    gotoxy(0, kFirstRow, 1);
    for (int slot = 0; slot < kBorder; ++slot) {
        drawlabel(slot, slot);
        putfield(7, name(2, conf.colbg[slot]), 1);
        newline(1);
    }
    if (conf.screenio == 2) drawborder();
}

void step(int& at, int delta, int last) { at = at + delta < 0 ? last : at + delta > last ? 0 : at + delta; }

void change(const Cell& cell, int delta) {
    uint16_t& v = value(cell);
    uint16_t highest = kHighest[cell.column];
    if (delta > 0) {
        v = v >= highest ? 0 : v + 1;
    } else {
        // A value above the range goes straight to the highest, as + sends it straight to 0: a
        // background of 200 becomes 7 after one -.
        v = v == 0 || v > highest ? highest : v - 1;
    }
}

// One arrow key; false for any other key. The background of the border
// is no cell, so an arrow landing there moves once more.
bool move(Cell& cell, int key) {
    // Down from slot 2, column 2 lands on the border's missing cell, and the second round wraps on
    // to slot 0. Two rounds are enough, since no arrow leads from that cell back to itself.
    for (int again = 0; again < 2; ++again) {
        switch (key) {
            case kRight: step(cell.column, 1, 2); break;
            case kLeft: step(cell.column, -1, 2); break;
            case kDown: step(cell.slot, 1, lastslot()); break;
            case kUp: step(cell.slot, -1, lastslot()); break;
            default: return false;
        }
        if (cell.slot != kBorder || cell.column != 2) break;
    }
    return true;
}

void press(Cell& cell, int key) {
    if (key == '+' || key == '-') {
        change(cell, key == '+' ? 1 : -1);
    } else if (key == kHome) {
        cell = Cell{0, 0};
    } else if (!move(cell, key)) {
        beep();
    }
}

void askcolour() {
    putstr("Do you want color? ", 1);
    conf.wantcolor = static_cast<uint16_t>(yesno(conf.wantcolor));
    setscreen(1);
}

}   // namespace

void setcolors() {
    if (conf.screenio != 1) askcolour();
    setattr(0);
    clrscr(1);
    putline(kHelp, 1);
    gotoxy(kFirstColumn, 5, 1);
    putline("Attribute   Foreground  Background", 1);
    Cell cell{0, 0};
    for (;;) {
        draw();
        gotoxy(kFirstColumn + kColumnWidth * cell.column, kFirstRow + cell.slot, 1);
        int key = rawkey();
        // The table was drawn before this key was read, so the last change is already in force
        // when the loop ends.
        if (key == kEnter) break;
        press(cell, key);
    }
    gotoxy(0, 12, 1);
}
