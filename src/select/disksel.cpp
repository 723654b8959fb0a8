// The disk selection dialog and its predicate. It shares the option
// numbers, diskpat and the date range with file selection.
#include "select/disksel.h"

#include <cstring>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/message.h"
#include "console/screen.h"
#include "names/wildmatch.h"
#include "select/answers.h"
#include "select/criteria.h"
#include "select/optline.h"

namespace {

const char kMenu[] =
    "\nAvailable selection options (* and ? wildcards allowed in names):\n"
    "   1 - disk name\n"
    "   2 - date indexed\n"
    "Enter list of desired options, 0 or RETURN for all disks, ";

const OptionLine kOptionLine = {20, 3, "Too many selection options", "Error, bad selection option"};

// An option given twice is asked twice; the later answer counts.
int askoptions() {
    SelectionCriteria& c = criteria;
    std::memset(c.enabled, 0, sizeof c.enabled);
    for (int k = 0; k < c.noptions; ++k) {
        int32_t n = c.options[k];
        if (n < 0 || n > 2) return refuseoption("Illegal selection option", n);
        c.enabled[n] = 1;
        if (n == 1 && askdiskname("Enter disk name: ", 1, &c.diskpat) != 0) return 1;
        if (n == 2 && askdates(&c.earliest, &c.latest) != 0) return 1;
    }
    return 0;
}

// A file goes with its disk (members too: their disk field is their own).
// A disk index past the table names no disk to choose.
int ondiskleftout(uint16_t file) {
    uint16_t d = diskindexof(file);
    return d >= catalogue.nv || rejectdisk(d);
}

}   // namespace

int selectdisks() {
    criteria.diskpat.reset();
    putstr(kMenu, 1);
    putline("ESC to abort", 1);
    if (readoptions(kOptionLine, criteria.options, &criteria.noptions) != 0) return 1;
    if (askoptions() != 0) return 1;
    return gather(ondiskleftout, "No disks match selection criteria");
}

int rejectdisk(uint16_t d) {
    const SelectionCriteria& c = criteria;
    const DiskRecord& disk = diskat(d);
    if (c.enabled[1] && !wildmatch(c.diskpat.get(), disk.volume)) return 1;
    if (c.enabled[2] && (disk.indexed < c.earliest || disk.indexed > c.latest)) return 1;
    return 0;
}
