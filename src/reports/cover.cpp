// Disk covers: their geometry, order, heading and box.
#include "reports/cover.h"

#include <cstdio>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/screen.h"
#include "reports/coverdisk.h"
#include "reports/geometry.h"
#include "reports/listing.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "select/compare.h"
#include "select/criteria.h"
#include "select/disksel.h"
#include "select/sortfiles.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

// A cover needs its borders, the three lines of its heading and one line
// for entries.
constexpr int kLeastLength = 6;

// The border line: a corner, the top character across, a corner.
void border(uint8_t left, uint8_t right) {
    putblanks(page.g.M, 0);
    putch(static_cast<char>(left), 0);
    for (int i = 0; i < page.g.W + 2; ++i) putch(static_cast<char>(profile.boxtop), 0);
    putch(static_cast<char>(right), 0);
    newline(0);
}

}  // namespace

int covergeometry() {
    if (profile.coverlength < kLeastLength) {
        std::snprintf(msgbuf, sizeof msgbuf, "Covers need cover length of at least %d, not %d", kLeastLength,
                      profile.coverlength);
        message(msgbuf, 0);
        return 1;
    }
    return setgeometry(static_cast<uint16_t>(profile.coverlength - 2), profile.covermargin, profile.coverwidth - 4,
                       columns, {"Cover width", profile.coverwidth});
}

int coverfiles() {
    if (selectdisks() != 0) return 1;
    const SortKey keys[] = {{kKeyDisk, 1}, {kKeySubdir, 1}, {kKeyName, 1}, {kKeyExt, 1}};
    nsortkeys = 0;
    for (const SortKey& key : keys) sortkeys[nsortkeys++] = key;
    if (sortfiles(1) != 0) return 1;
    nsortkeys = 2;
    return 0;
}

bool newcover(uint16_t prev, uint16_t i) {
    return keychanged(prev, i) && diskindexof(prev) != diskindexof(i);
}

uint16_t firstcover(uint16_t* start) {
    uint16_t p = 0;
    while (p < nselected && isdiskcomment(fileatpos(p))) ++p;
    *start = p;
    if (p == nselected) return p;
    while (*start > 0 && diskatpos(*start - 1) == diskatpos(p)) --*start;
    return p;
}

void coverheading(uint16_t disk, uint16_t start) {
    char line[80];
    disksizeline(diskat(disk), line, sizeof line);
    putheader(line);
    diskdateline(diskat(disk), line, sizeof line);
    putheader(line);
    putheader("");
    // A disk named like another shares its run of entries with it.
    while (start > 0 && onvolume(start - 1, disk)) --start;
    for (uint16_t p = start; onvolume(p, disk) && fileatpos(p).dir == 0; ++p) {
        const FileRecord& f = fileatpos(p);
        if (diskatpos(p) != disk || !iscommentrecord(f)) continue;
        // The comment and its blank line must leave a line for entries.
        if (f.comment == nullptr || page.H + 3 > page.g.L) break;
        putheader(f.comment);
        putheader("");
    }
}

void covertop() { border(profile.boxupperleft, profile.boxupperright); }

void coverleft() {
    putch(static_cast<char>(profile.boxside), 0);
    putch(' ', 0);
}

void coverright(int used) {
    if (profile.boxside == ' ') return;
    putblanks(page.g.W + 1 - used, 0);
    putch(static_cast<char>(profile.boxside), 0);
}

void coverbottom(bool toscreen) {
    border(profile.boxlowerleft, profile.boxlowerright);
    if (!toscreen && !pauseadvance()) putcontrol(profile.coveradvance);
}
