// Disk covers: their geometry, order, heading and box.
#include "reports/cover.h"

#include <cstdio>
#include <cstring>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/message.h"
#include "console/screen.h"
#include "output/screenpage.h"
#include "reports/control.h"
#include "reports/coverdisk.h"
#include "reports/geometry.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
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

// The border line: a corner, the top character across, a corner; after
// the margin, in one write.
void border(uint8_t left, uint8_t right) {
    char* at = fillblanks(page.row, page.g.M);
    *at++ = static_cast<char>(left);
    // The rule covers the W text columns and the blank inside each side: with W 46 it is 48
    // characters long.
    std::memset(at, profile.boxtop, size_t{page.g.W} + 2);
    at += page.g.W + 2;
    *at++ = static_cast<char>(right);
    screenline(static_cast<int>(at - page.row));
    *at++ = '\n';
    putchars(page.row, static_cast<int>(at - page.row), 0);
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
    // Subdirectory is the second sort key, so the walk relies on root entries leading the run and
    // ends at the first entry with a directory.
    for (uint16_t p = start; onvolume(p, disk) && fileatpos(p).dir == 0; ++p) {
        const FileRecord& f = fileatpos(p);
        if (diskatpos(p) != disk || !iscommentrecord(f)) continue;
        // The comment and its blank line must leave a line for entries.
        const char* comment = filecomment(f);
        // With 8 lines and 3 in use, 3 + 3 fits and so does 5 + 3, but a third comment at 7 + 3 is
        // left out. A record without text also ends the walk.
        if (comment == nullptr || page.H + 3 > page.g.L) break;
        putheader(comment);
        putheader("");
    }
}

}   // namespace

int covergeometry() {
    if (profile.coverlength < kLeastLength) {
        std::snprintf(msgbuf, sizeof msgbuf, "Covers need cover length of at least %d, not %d", kLeastLength,
                      profile.coverlength);
        message(msgbuf, 0);
        return 1;
    }
    // The length is at least 6 here, so the cast cannot wrap. The label carries the full cover
    // width, so a refusal names 9 and not the 5 left for text.
    return setgeometry(static_cast<uint16_t>(profile.coverlength - 2), profile.covermargin, profile.coverwidth - 4,
                       columns, {"Cover width", profile.coverwidth});
}

int coverfiles() {
    if (selectdisks() != 0) return 1;
    const SortKey keys[] = {{kKeyDisk, 1}, {kKeySubdir, 1}, {kKeyName, 1}, {kKeyExt, 1}};
    nsortkeys = 0;
    for (const SortKey& key : keys) sortkeys[nsortkeys++] = key;
    if (sortfiles(1) != 0) return 1;
    // Cutting the keys before the sort would leave the files of a directory out of name order.
    nsortkeys = 2;
    return 0;
}

// Both tests are needed: a new subdirectory changes the keys on the same disk, while files of two
// disks named WORK can alternate without a key change.
bool newcover(uint16_t prevdisk, uint16_t disk, bool keys_changed) { return keys_changed && prevdisk != disk; }

// Backing up from the first printing entry brings the disk's skipped comment records back within
// reach of coverheading. With nothing to print, *start is nselected too.
uint16_t firstcover(uint16_t* start) {
    uint16_t p = 0;
    while (p < nselected && isdiskcomment(fileatpos(p))) ++p;
    *start = p;
    if (p == nselected) return p;
    while (*start > 0 && diskatpos(*start - 1) == diskatpos(p)) --*start;
    return p;
}

void coverpage(uint16_t disk, uint16_t start) {
    // Disk 2 with start 5 packs to 0x00020005, so the heading is kept only when both match.
    uint32_t heading = uint32_t{disk} << 16 | start;
    if (page.heading == heading) {
        pageclearcolumns();
        return;
    }
    pageclear();
    coverheading(disk, start);
    page.heading = heading;
}

void covertop() { border(profile.boxupperleft, profile.boxupperright); }

char* coverleft(char* at) {
    *at++ = static_cast<char>(profile.boxside);
    *at++ = ' ';
    return at;
}

char* coverright(char* at, int used) {
    if (profile.boxside == ' ') return at;
    // With W 46 and 27 characters used, 20 blanks follow; a full line still gets one.
    at = fillblanks(at, page.g.W + 1 - used);
    *at++ = static_cast<char>(profile.boxside);
    return at;
}

void coverbottom(bool toscreen) {
    border(profile.boxlowerleft, profile.boxlowerright);
    if (!toscreen && !pauseadvance()) putcontrol(profile.coveradvance);
}
