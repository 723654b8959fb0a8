// The built-in defaults of the settings.
#include "config/defaults.h"

#include <cstring>

#include "config/limits.h"
#include "console/screen.h"
#include "dos/memory.h"
#include "names/lists.h"
#include "state/configuration.h"

namespace {

// Free core above which the larger default limits are taken.
constexpr uint32_t kSmallCore = 119000;

// Kept apart from conf, so deflimits can still give the chosen values after the limits in use have
// changed.
Limits chosen_limits;

void set_exception_default() {
    freelist(conf.exceptlist);
    conf.exceptlist = newspec();
    // If no entry could be had, the list stays empty and defconf goes on.
    if (conf.exceptlist != nullptr) splitspec("COMMAND.COM", conf.exceptlist);
}

void set_drive_defaults() {
    for (int i = 0; i < 2; ++i) {
        std::strcpy(conf.idxdrive[i], "A:\\");
        std::strcpy(conf.idxspec[i], "A:\\*.*");
    }
}

}   // namespace

void defconf() {
    // Measured before the exception entry is taken. Exactly 119000 free bytes still give the small
    // limits; 119001 give the large ones.
    bool roomy = coreleft() > kSmallCore;
    chosen_limits = roomy ? Limits{3000, 300, 600} : Limits{1000, 100, 200};
    setlimits(chosen_limits);
    conf.prwidth = 80;
    conf.prlines = 60;
    conf.lmargin = 0;
    conf.rawmode = conf.expert = 0;
    conf.snowchk = conf.wantcolor = conf.dupflag = conf.truncate = conf.arcinfo = conf.pagepause = 0;
    conf.ibmpf = conf.oneline = conf.makebak = conf.prcategory = conf.prcomment = conf.prarc = conf.prdir = conf.prvol =
        conf.prsecs = conf.prtime = conf.prdate = conf.prsize = 1;
    cgaoff = 0x01;
    cgamode = 0x2d;
    setscreen(1);
    conf.datestyle = 0;
    // Must follow the assignment, since this points datefield at the date parts in the new order.
    setdatestyle();
    set_exception_default();
    set_drive_defaults();
}

Limits deflimits() { return chosen_limits; }

void resetconf() {
    // Must come first: the assignment below overwrites the pointer to the list.
    freelist(conf.exceptlist);
    conf = start_values();
    setdatestyle();
    chosen_limits = Limits{};
}
