// Where a report goes: the question, the disk-file options, the page
// geometry for the destination and the report stream.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/fitline.h"
#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/pauses.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "dos/files.h"
#include "dos/memory.h"
#include "dos/printer.h"
#include "output/destination.h"
#include "output/outcheck.h"
#include "output/reportcheck.h"
#include "output/screenpage.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

namespace {

constexpr int kEsc = 0x1b;
constexpr int kNameCapacity = 50;
constexpr int kScreenWidth = 79;

int ask_destination(int allow_export) {
    putstr(allow_export ? "Output to Printer, Screen, Disk or Export (P/S/D/E)? "
                        : "Output to Printer, Screen or Disk (P/S/D)? ",
           1);
    return getkey();
}

// The export separator; 1 when the user pressed ESC.
int ask_separator() {
    putstr("Enter character to use as field separator (comma, space, tab, etc): ", 1);
    int key = getkey();
    if (key == kEsc) return 1;
    target.sep = static_cast<char>(key);
    return 0;
}

// A disk file name that outcheck accepts; none when cancelled.
CoreStr ask_filename() {
    for (;;) {
        putstr("\nEnter disk file name: ", 1);
        CoreStr name = getname(kNameCapacity, 1);
        if (!name) {
            if (!aborted) what();
            return name;
        }
        if (outcheck(name.get()) == 0) return name;
    }
}

void ask_disk_options() {
    if (!target.export_) {
        putstr("Do you want headers in disk file? (Y/N) ", 1);
        target.headers = static_cast<uint16_t>(yesno(1));
        if (!target.headers) target.pagelines = kNoLimit;
    }
    if (target.margin > 0) {
        putstr("Do you want left margin allowance in disk file? (Y/N) ", 1);
        if (yesno(target.headers) == 0) target.margin = 0;
    }
}

// Sets the destination from the key and asks what it needs. 0 with the
// name to open in *open_name (nullptr for the screen), 1 when cancelled.
int choose(int key, int screen_page, int allow_export, CoreStr* typed, const char** open_name) {
    *open_name = nullptr;
    switch (key) {
        case 'P':
            target.dest = 'P';
            *open_name = "PRN";
            return 0;
        case 'S':
            target.dest = 'S';
            target.margin = 0;
            if (screen_page) {
                target.pagelines = screenlines() - 1;
                target.usewidth = kScreenWidth;
            }
            return 0;
        case 'E':
            if (!allow_export) break;
            target.export_ = 1;
            target.headers = 0;
            target.margin = 0;
            target.usewidth = kNoLimit;
            if (ask_separator() != 0) return 1;
            [[fallthrough]];
        case 'D':
            target.dest = static_cast<char>(key);
            *typed = ask_filename();
            if (!*typed) return 1;
            ask_disk_options();
            *open_name = typed->get();
            return 0;
    }
    what();
    return 1;
}

// Above "Unable to open PRN for output": the printer setting in force and
// why it could not be opened.
void printerhint(int error) {
    std::string setting = dos_printer_setting();
    std::string text = setting.empty() ? "TALBRICK_PRN is unset and there is no lpr: set it to a file or |command"
                                       : fitline({{setting, true}, {": ", false}, {std::strerror(error), false}});
    hint(text.c_str());
}

int open_stream(const char* name) {
    target.outfp = dos_stdout();
    if (name != nullptr) {
        FILE* fp = dos_fopen(name, "w");
        if (fp == nullptr) {
            if (target.dest == 'P') printerhint(errno);
            std::snprintf(msgbuf, sizeof msgbuf, "Unable to open %s for output", name);
            message(msgbuf, 0);
            return 1;
        }
        target.outfp = fp;
    }
    std::clearerr(target.outfp);
    breakflag = 0;
    startcheck();
    screenpagestart();
    return 0;
}

}   // namespace

int opendest(int force_screen, int screen_page, int allow_export) {
    int key = force_screen ? 'S' : ask_destination(allow_export);
    target.export_ = 0;
    target.headers = 1;
    CoreStr typed;
    const char* open_name;
    int result = choose(key, screen_page, allow_export, &typed, &open_name);
    if (result == 0) result = open_stream(open_name);
    setcursor(1);
    return result;
}
