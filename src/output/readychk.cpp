// Whether a disk is in the drive of a name, with a retry for the user.
#include <cstdio>
#include <string>

#include "console/fitline.h"
#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "dos/drives.h"
#include "dos/memory.h"
#include "output/readychk.h"
#include "state/configuration.h"

namespace {

constexpr size_t kSectorBuffer = 1024;
constexpr int kNoDefault = -1;

int drive_of(const char* name) {
    if (name[0] != '\0' && name[1] == ':') return (name[0] & 0x1f) - 1;
    return dos_getdrive();
}

// Under the DOS error: the folder the drive stands for, or the map in
// force when it stands for none.
void drivehint(int drive) {
    std::string folder = dos_drivefolder(drive);
    char letter = static_cast<char>(drive + 'A');
    std::string text =
        folder.empty() ? fitline({{std::string("No folder for ") + letter + ": in TALBRICK_DRIVES (in force: ", false},
                                  {dos_drivemap(), true},
                                  {")", false}})
                       : fitline({{std::string(1, letter) + ": is ", false},
                                  {folder, true},
                                  {" in TALBRICK_DRIVES, which cannot be read", false}});
    putplainline(text.c_str());
}

}   // namespace

int readychk(const char* name) {
    int drive = drive_of(name);
    CoreStr sector(static_cast<char*>(core_alloc(kSectorBuffer)));
    if (!sector) {
        message("Out of memory in readychk", 0);
        return 1;
    }
    for (;;) {
        unsigned error = dos_absread(drive, 1, 1, sector.get());
        if (error == 0) return 0;
        std::snprintf(msgbuf, sizeof msgbuf, "DOS error %Xh reading drive %c:, is disk properly inserted?\n", error,
                      drive + 'A');
        message(msgbuf, kMsgNoWait);
        drivehint(drive);
        putstr("Hit Y to retry, N to cancel operation: ", 1);
        if (yesno(kNoDefault) == 0) return 1;
    }
}
