// filelist: the report from the page image to the last page.
#include <cstdint>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/input.h"
#include "console/message.h"
#include "console/pauses.h"
#include "console/screen.h"
#include "output/destination.h"
#include "output/reportcheck.h"
#include "reports/backups.h"
#include "reports/control.h"
#include "reports/cover.h"
#include "reports/coverdisk.h"
#include "reports/entry.h"
#include "reports/filelist.h"
#include "reports/geometry.h"
#include "reports/nextcol.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "reports/putpage.h"
#include "select/compare.h"
#include "select/criteria.h"
#include "select/filesel.h"
#include "select/sortfiles.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

namespace {

void outofcore() { message("Not enough memory to format page in core", 0); }

// Selection and order of the kind; 0 when there is something to print.
int choosefiles(int kind) {
    if (kind == kCovers) return coverfiles();
    if (kind == kBackups) {
        if (askcheckdisk() != 0 || selectfiles() != 0) return 1;
        presetbackupkeys();
        if (sortfiles(1) != 0) return 1;
        // Key 0 makes blanklinecount return a count of 0 without a question, so a backup report
        // has no blank lines between groups.
        sortkeys[0].key = 0;
        return 0;
    }
    if (selectfiles() != 0 || sortfiles(0) != 0) return 1;
    nsortkeys = 1;
    return 0;
}

// The output step, and the geometry it leaves. 0 when the stream is open.
int opentarget() {
    // These fields go both ways: the page geometry is the proposal, and after opendest the margin
    // and page length are read back, since the output dialog may change them.
    target.pagelines = page.g.L;
    target.margin = page.g.M;
    target.usewidth = page.g.W;
    if (opendest(0, 0, 0) != 0) return 1;
    page.g.M = static_cast<uint16_t>(target.margin);
    if (target.pagelines == page.g.L) return 0;
    // A disk file without headers: one page of kNoLimit lines.
    pagefree();
    // The old page is released before the new length is allocated, so the two never need memory at
    // the same time. The stream is already open here, which is why a failed allocation has to
    // close it.
    page.g.L = static_cast<uint16_t>(target.pagelines);
    if (pagealloc()) return 0;
    outofcore();
    closedest();
    return 1;
}

// The blank lines at a change of the first key into *count; 1 when the
// user pressed ESC at the question.
int blanklinecount(int kind, bool toscreen, int* count) {
    int key = sortkeys[0].key;
    if (key == 0) {
        *count = 0;
        return 0;
    }
    *count = key == kKeyExt || key == kKeyDisk || key == kKeySubdir || key == kKeyCategory;
    // The default set above stands unasked for the screen; otherwise it is offered as the preset
    // answer.
    if (toscreen || kind == kBackups) return 0;
    putstr("How many blank lines do you want when first sort key changes? ", 1);
    *count = static_cast<int>(getnumber(*count));
    return aborted ? 1 : 0;
}

// Stops when the column is full. Blank lines left over are dropped, so the next column starts
// directly with its entry.
void blanklines(int count) {
    for (int written = 0; written < count && page.l <= page.g.L; ++written) {
        finishline();
        ++page.l;
    }
}

void composeall(int kind, bool toscreen, int blanks) {
    const uint16_t* list = catalogue.worklist;
    uint16_t prev = kNoPrev, prevdisk = 0;   // the entry printed last and its disk
    uint16_t start = 0, lastdisk = 0;        // where the run of a disk starts, the disk of the entry before
    BackupScan scan;
    KeyChange change;
    for (uint16_t p = 0; p < nselected && !page.aborted; ++p) {
        uint16_t i = list[p], disk = diskindexof(i);
        if (p > 0 && disk != lastdisk) start = p;
        lastdisk = disk;
        if (kind == kBackups && !withoutbackup(p, scan)) continue;
        if (kind == kCovers && isdiskcomment(fileat(i))) continue;
        bool changed = change.between(prev, i);
        if (kind == kCovers && newcover(prevdisk, disk, changed)) {
            if (nextcol(kind, page.C, page.l, disk, 1, start, toscreen) != 0) return;
        } else if (changed) {
            blanklines(blanks);
        }
        EntryPlan plan = planentry(i);
        page.l += static_cast<uint32_t>(entrylines(plan));
        if (page.l > page.g.L) {
            if (nextcol(kind, page.C, page.l, disk, 0, start, toscreen) != 0) return;
            page.l += static_cast<uint32_t>(entrylines(plan));
        }
        if (page.aborted) return;
        composeentry(kind, i, prev, plan);
        prev = i;
        prevdisk = disk;
    }
}

void endreport(int kind, bool toscreen) {
    if (!page.aborted && !page.failed && page.C > 0) putpage(toscreen, kind, page.C);
    if (page.failed) return;
    if (toscreen) {
        menuwait();
        return;
    }
    if (target.headers) putcontrol(profile.deinit);
    closedest();
}

}   // namespace

// Geometry and memory are settled before the selection dialogs, so a refusal costs the user no
// answers.
int preparepage(int kind) {
    page = PageImage{};
    uint16_t lines = static_cast<uint16_t>(conf.prlines);
    int refused = kind == kCovers ? covergeometry()
                                  : setgeometry(lines, static_cast<uint16_t>(conf.lmargin), conf.prwidth, columns,
                                                {"Printer width", conf.prwidth});
    if (refused != 0) return 1;
    setwidths(kind);
    if (pagealloc()) return 0;
    outofcore();
    return 1;
}

void printlisting(int kind) {
    widthnotice();
    if (opentarget() != 0) return;
    bool toscreen = target.dest == 'S';
    int blanks;
    if (blanklinecount(kind, toscreen, &blanks) != 0) {
        dropdest();   // ESC: the report ends with nothing written
        return;
    }
    // The printer must be ready before the init string, the first bytes of the report, goes out.
    if (target.dest == 'P') readyprinter();
    if (target.headers && !toscreen) putcontrol(kind == kCovers ? profile.coverinit : profile.init);
    // A cover is headed by the disk of its first entry that prints.
    uint16_t start = 0;
    uint16_t first = kind == kCovers ? firstcover(&start) : 0;
    // With nothing to print, no column is begun, but endreport still runs and closes the stream.
    if (first < nselected &&
        nextcol(kind, page.C, page.l, diskindexof(catalogue.worklist[first]), 0, start, toscreen) == 0)
        composeall(kind, toscreen, blanks);
    endreport(kind, toscreen);
}

void filelist(int kind) {
    if (preparepage(kind) != 0) return;
    if (choosefiles(kind) == 0) printlisting(kind);
    pagefree();
}
