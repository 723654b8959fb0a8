// printlabels: the menu's L command, from the profile to the last row.
#include "reports/labels.h"
#include "console/input.h"
#include "reports/control.h"
#include "reports/labelrow.h"
#include "reports/profile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "console/message.h"
#include "console/pauses.h"
#include "console/screen.h"
#include "dos/keyboard.h"
#include "output/destination.h"
#include "output/reportcheck.h"
#include "output/screenpage.h"
#include "reports/coverdisk.h"
#include "reports/labelmake.h"
#include "select/criteria.h"
#include "select/disksel.h"
#include "select/sortfiles.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

namespace {

// Volume name, then the largest files first.
void presetkeys() {
    const SortKey keys[] = {{kKeyDisk, 1}, {kKeySize, -1}, {kKeyName, 1}, {kKeyExt, 1}, {kKeySubdir, 1}};
    nsortkeys = 0;
    for (const SortKey& key : keys) sortkeys[nsortkeys++] = key;
}

// The sort by disk name mixes the files of disks that share a name; each
// disk's entries are brought together again, disks in the order of their
// first entry and entries in the order the sort gave them, so that every
// disk gets one label.
void groupdisks() {
    uint16_t* list = catalogue.worklist;
    std::vector<uint16_t> first(kDiskIndex + 1, 0);
    for (uint16_t p = nselected; p > 0; --p) first[diskindexof(list[p - 1])] = static_cast<uint16_t>(p - 1);
    std::stable_sort(list, list + nselected,
                     [&](uint16_t a, uint16_t b) { return first[diskindexof(a)] < first[diskindexof(b)]; });
}

void printrow(bool toscreen) {
    putlabels(toscreen, labelrow.image, labelrow.R);
    labelclear();
}

// The sample labels, printed as often as the user wants them.
void alignment(bool toscreen) {
    for (uint16_t k = 1; k <= labelrow.lc; ++k) makesample(k);
    for (;;) {
        screenline(0);   // the question takes a line of the screen too
        putstr("Do you want to print an alignment record? ", 1);
        if (yesno(1) != 1) break;
        putlabels(toscreen, labelrow.image, labelrow.R);
    }
    labelclear();
}

// Skips the positions of disk d from p on.
uint16_t nextdisk(uint16_t p, uint16_t d) {
    while (ondisk(p, d)) ++p;
    return p;
}

// One label per disk, a row at a time. 1 when the report stream failed
// (and was closed).
int makelabels(bool toscreen) {
    uint16_t k = 0;
    for (uint16_t p = 0; p < nselected; p = nextdisk(p, diskatpos(p))) {
        int check = reportcheck();
        if (check == kReportFailed) return 1;
        if (check == kReportAborted) break;
        makelabel(++k, p);
        if (k == labelrow.lc) {
            printrow(toscreen);
            k = 0;
        }
    }
    // An abort drops the row that was not complete.
    dos_kbhit();
    if (breakflag || k == 0) return 0;
    labelcut(labelstart(k + 1));
    printrow(toscreen);
    return 0;
}

void printselected() {
    labelrow.M = static_cast<uint16_t>(target.margin);
    presetkeys();
    sortfiles(1);
    groupdisks();
    bool toscreen = target.dest == 'S';
    if (target.dest == 'P') readyprinter();
    if (!toscreen) putcontrol(profile.labelinit);
    labelclear();
    alignment(toscreen);
    if (makelabels(toscreen) != 0) return;
    if (toscreen) {
        menuwait();
        return;
    }
    putcontrol(profile.deinit);
    closedest();
}

// 1 with a message when the profile's value is below what labels need.
int refuse_setting(const char* field, int least, int value) {
    if (value >= least) return 0;
    std::snprintf(msgbuf, sizeof msgbuf, "Labels need %s of at least %d, not %d", field, least, value);
    message(msgbuf, 0);
    return 1;
}

}   // namespace

int labelgeometry() {
    const PrinterProfile& p = profile;
    if (refuse_setting("label columns", 1, p.labelcolumns) ||
        refuse_setting("label printable length", 3, p.labelprintable) ||
        refuse_setting("label width", 1, p.labelwidth) || refuse_setting("label length", 1, p.labellength))
        return 1;
    labelrow = LabelRow{p.labelcolumns, p.labelwidth, p.labelsep, p.labellength, p.labelprintable, 0, p.labelmargin, 0,
                        nullptr};
    labelrow.a = static_cast<uint16_t>(labelrow.lp - (labelid()[0] != '\0' ? 2 : 0));
    return 0;
}

void printlabels() {
    if (getprinter() != 0 || labelgeometry() != 0) return;
    if (labelalloc() != 0) {
        message("Not enough memory to print labels", 0);
        return;
    }
    if (selectdisks() == 0) {
        target.margin = labelrow.M;
        if (opendest(0, 0, 0) == 0) printselected();
    }
    labelfree();
}
