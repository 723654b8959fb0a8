// Starting a column, and with it a page: the title lines and the column
// heading.
#include <cstdio>

#include "catalogue/access.h"
#include "names/paths.h"
#include "reports/cover.h"
#include "reports/datetime.h"
#include "reports/dbtitle.h"
#include "reports/filelist.h"
#include "reports/nextcol.h"
#include "reports/pageimage.h"
#include "reports/putpage.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

namespace {

// C counts the columns started before this page, so with N = 3 and C = 6 the line reads page 3.
void titleline(uint16_t C) {
    bool wide = page.g.W >= 80;
    char name[kPathBuf];
    databasetitle(name);
    char line[256];
    // The form feed takes the place of a blank, so the text after it keeps its columns; the first
    // page, with C at 0, gets none.
    std::snprintf(line, sizeof line, "%-*s%s Listing %2d:%2d  %s %d, %-*dpage %d", wide ? 8 : 2,
                  C > 0 && !conf.pagepause ? "\f" : " ", name, stamp.hour, stamp.minute, monthname(stamp.month),
                  stamp.day, wide ? 18 : 10, stamp.year, C / page.g.N + 1);
    putheader(line);
}

void backupsline() {
    char line[64];
    std::snprintf(line, sizeof line, "        Files on %s without current backups", diskat(checkdisk).volume);
    putheader(line);
}

// The print time adds to the heading only together with the date; prtime alone leaves no trace
// here.
void columnheading() {
    slotput("  File name ");
    if (conf.dupflag) slotput(" ");
    if (conf.prsize) slotput("    Size");
    if (conf.prdate && conf.prtime) slotput(conf.prsecs ? "     Last updated   " : "    Last updated ");
    if (conf.prdate && !conf.prtime) slotput("   Updated");
    if (conf.prdate && conf.datestyle == kDateStyleMonthName) slotput(" ");
    if (conf.prvol) slotput("  Disk volume");
    if (conf.prdir) slotput(" Subdirectory");
    finishline();
}

// A fresh page with its title lines, or a cover with its heading.
void beginpage(int kind, uint16_t C, uint16_t disk, uint16_t start) {
    // With headers off, a cover starts as a plain cleared page like the other kinds.
    if (target.headers && kind == kCovers) {
        coverpage(disk, start);
    } else {
        pageclear();
    }
    if (target.headers && kind != kCovers) {
        titleline(C);
        if (kind == kBackups) backupsline();
    }
    placecolumns();
}

}   // namespace

int nextcol(int kind, uint16_t& C, uint32_t& l, uint16_t disk, int newpage, uint16_t start, bool toscreen) {
    int k = C % page.g.N;
    l = 0;
    if (k == 0 || newpage) {
        // The finished page must go out before beginpage replaces the image; at C = 0 nothing has
        // been composed yet.
        if (C > 0) putpage(toscreen, kind, C);
        // An abort returns 0 like success, with no column started, so callers must also look at
        // page.aborted.
        if (page.failed || page.aborted) return page.failed;
        if (newpage) {
            k = 0;
            // A multiple of N keeps the column cycle in step: with N = 3, C goes from 3 to 4
            // below, and the next call gets k = 1.
            C = page.g.N;
        }
        beginpage(kind, C, disk, start);
    }
    // Columns further along the same page skip beginpage but still start below its header lines.
    l += page.H;
    startcolumn(k);
    ++C;
    if (target.headers && kind != kCovers) {
        columnheading();
        ++l;
    }
    return 0;
}
