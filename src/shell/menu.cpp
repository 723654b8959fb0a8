#include "shell/menu.h"

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/setconf.h"
#include "console/input.h"
#include "console/message.h"
#include "console/pauses.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/keyboard.h"
#include "reports/filelist.h"
#include "reports/labels.h"
#include "reports/profile.h"
#include "reports/vollist.h"
#include "shell/commands.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

constexpr char kCtrlQ = 0x11;
constexpr char kCtrlV = 0x16;

const char kMenuText[] =
    "Options: 1,2,...,9 - \f1-9\t column printing    O - change c\fO\tnfiguration info\n"
    "         B - list files not \fB\tacked up       Q - \fQ\tuit (\f^Q\t quick)\n"
    "         C - disk \fC\tovers                    R - \fR\tead printer configuration file\n"
    "         D - \fD\tisplay statistics             S - push to DO\fS\t\n"
    "         G - \fG\tet a database from disk       V - List \fV\tolumes (\f^V\t quick)\n"
    "         L - Disk \fL\tabels                    X - toggle e\fX\tpert mode";

const char kPrompt[] = "Enter option 1-9,B,C,D,G,L,O,Q,R,S,V,X: ";
constexpr int kPromptWidth = 40;

constexpr int kRowBytes = 160;

// Output that scrolled the menu away stays until a key is pressed.
void keep_scrolled_output() {
    if (!scrolledaway) return;
    if (cursorpos % kRowBytes != 0) newline(1);
    menuwait();
}

void draw_prompt() {
    keep_scrolled_output();
    if (!menushown) {
        clrscr(1);
        if (!conf.expert) {
            putstr(kMenuText, 1);
            newline(1);
        }
    }
    int row = conf.expert ? 0 : 7;
    if (menushown) {
        gotoxy(kPromptWidth, row, 1);
    } else {
        gotoxy(0, row, 1);
        putstr(kPrompt, 1);
        menushown = 1;
    }
    putblanks(2, 1);
    putblanks(-2, 1);
}

// The guards of the commands that need data; true when the command may run.
bool have_files() {
    if (catalogue.nf != 0) return true;
    message("No files in database!", kMsgNoWait);
    return false;
}

bool have_disks() {
    if (catalogue.nv != 0) return true;
    message("No disks in database!", kMsgNoWait);
    return false;
}

// 1 to 9: the listing in that many columns, once the profile is read.
void listing(int digit) {
    if (!have_files() || getprinter() != 0) return;
    columns = static_cast<uint16_t>(digit);
    filelist(kListing);
    menushown = 0;
}

// The column count of B and C, default 2; false when the user pressed ESC.
bool askcolumns(const char* question) {
    putstr(question, 1);
    int32_t n = getnumber(2);
    if (aborted) return false;
    columns = static_cast<uint16_t>(n < 0 || n > 0xffff ? 0 : n);
    return true;
}

void backups() {
    if (!have_files() || !askcolumns("How many columns? ")) return;
    filelist(kBackups);
    menushown = 0;
}

// L reads the profile before the labels do, so that the reason of a failed
// read stays under the prompt instead of vanishing in the menu's redraw.
void labels() {
    if (!have_disks() || getprinter() != 0) return;
    printlabels();
    menushown = 0;
}

void covers() {
    if (getprinter() != 0 || !askcolumns("How many columns for disk covers? ")) return;
    filelist(kCovers);
    menushown = 0;
}

void volumes() {
    if (!have_disks()) return;
    vollist(0);
    menushown = 0;
}

// ^V: the quick list, the disks indexed last first.
void quickvolumes() {
    if (!have_disks()) return;
    vlsort = '2';
    vollist(1);
    menushown = 0;
}

void reviewconfiguration() {
    setconf(SetconfMode::review);
    menushown = 0;
}

void rereadprofile() {
    profile.loaded = 0;
    getprinter();
}

void toggleexpert() {
    conf.expert = !conf.expert;
    menushown = 0;
}

struct Command {
    int key;
    void (*run)();
};

const Command kCommands[] = {
    {'B', backups},      {'C', covers},       {'D', statistics},
    {'G', getktz},       {'L', labels},       {'O', reviewconfiguration},
    {'Q', askquit},      {kCtrlQ, quickquit}, {'R', rereadprofile},
    {'S', dosshell},     {'V', volumes},      {kCtrlV, quickvolumes},
    {'X', toggleexpert},
};

void dispatch(int key) {
    if (key >= '1' && key <= '9') {
        listing(key - '0');
        return;
    }
    for (const Command& command : kCommands) {
        if (command.key != key) continue;
        command.run();
        return;
    }
    what();
}

// A resize, or going on after a stop, while the prompt waits draws the
// screen afresh.
void wait_at_prompt() {
    for (;;) {
        setcursor(1);
        if (dos_waitkey()) return;
        menushown = 0;
        draw_prompt();
    }
}

}   // namespace

void menupass() {
    draw_prompt();
    wait_at_prompt();
    int key = getkey();
    breakflag = 0;
    if (msgshown) clreos(1);
    msgshown = 1;
    dispatch(key);
}

void menuloop(const char* notice) {
    menushown = 0;
    if (notice != nullptr) {
        draw_prompt();
        message(notice, kMsgNoBeep | kMsgNoWait);
    }
    for (;;) menupass();
}
