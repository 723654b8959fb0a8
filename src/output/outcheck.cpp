// Guards for the name of a new output file.
#include <cstring>

#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "dos/drives.h"
#include "dos/files.h"
#include "output/outcheck.h"
#include "output/readychk.h"

namespace {

constexpr int kNoDefault = -1;

}   // namespace

int blankname(const char* name) {
    if (std::strchr(name, ' ') == nullptr) return 0;
    message("You don't really want a blank in the middle\nof the file name do you?", kMsgNoBeep);
    return 1;
}

int outcheck(const char* name) {
    if (blankname(name) != 0) return 1;
    // The drive is tried before the file is opened: on an unreadable drive dos_fopen would also
    // give null, and the name would pass as free.
    dos_diskreset();
    if (readychk(name) != 0) return 1;
    FILE* existing = dos_fopen(name, "rb");
    if (existing == nullptr) return 0;
    dos_fclose(existing);
    putstr("File ", 1);
    puttext(name, 1);
    putstr(" already exists, OK to overwrite it (Y/N)? ", 1);
    // Only a result of 1 from yesno frees the name; every other result refuses it, so the existing
    // file stays.
    return yesno(kNoDefault) == 1 ? 0 : 1;
}
