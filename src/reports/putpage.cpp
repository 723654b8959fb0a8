// Writing a composed page: the header lines, then the rows across the
// columns, with the checks after every row.
#include <cstring>

#include "console/pauses.h"
#include "console/position.h"
#include "console/screen.h"
#include "output/reportcheck.h"
#include "output/screenpage.h"
#include "reports/control.h"
#include "reports/cover.h"
#include "reports/filelist.h"
#include "reports/pageimage.h"
#include "reports/putpage.h"
#include "state/configuration.h"
#include "state/target.h"

namespace {

// The last column whose line j holds text; -1 when the row is empty.
int lastcolumn(int j) {
    for (int c = page.g.N - 1; c >= 0; --c) {
        if (columnlength(c, j) > 0) return c;
    }
    return -1;
}

// Characters of row j up to the end of its last column's text.
int rowwidth(int last, int j) {
    if (last < 0) return 0;
    return (page.g.cw + 2) * last + columnlength(last, j);
}

char* putcopy(char* at, const char* text, int n) {
    std::memcpy(at, text, static_cast<size_t>(n));
    return at + n;
}

// A line of the page is put together in page.row: the margin and a cover's
// left side, then its text, then the right side and the line end, and
// goes out in one write.
char* linestart(int kind) {
    char* at = fillblanks(page.row, page.g.M);
    return kind == kCovers ? coverleft(at) : at;
}

// The line's length with its end.
int lineend(int kind, char* at, int used) {
    if (kind == kCovers) at = coverright(at, used);
    *at++ = '\n';
    return static_cast<int>(at - page.row);
}

void sendline(int length) {
    screenline(length - 1);
    putchars(page.row, length, 0);
}

// Row j, whose last column with text is `last`, into page.row.
int composerow(int kind, int j, int last) {
    char* at = linestart(kind);
    for (int c = 0; c <= last; ++c) {
        if (c > 0) at = fillblanks(at, page.g.cw + 2 - columnlength(c - 1, j));
        at = putcopy(at, columnline(c, j), columnlength(c, j));
    }
    return lineend(kind, at, rowwidth(last, j));
}

void putheaderline(int kind, int h) {
    int n = static_cast<int>(std::strlen(headerline(h)));
    sendline(lineend(kind, putcopy(linestart(kind), headerline(h), n), n));
}

// Rows of the page: all of them, except that the screen and a disk file
// without headers are not padded and end after the last line of text.
int rows() {
    int n = page.g.L - page.H;
    if (target.headers && target.dest != 'S') return n;
    while (n > 0 && lastcolumn(n - 1) < 0) --n;
    return n;
}

// After a row: false when the report stops here.
bool rowchecked() {
    int check = reportcheck();
    if (check == kReportFailed) page.failed = 1;
    if (check == kReportAborted) page.aborted = 1;
    return check == kReportGoOn;
}

}   // namespace

void putpage(bool toscreen, int kind, uint16_t C) {
    bool firstpage = C <= page.g.N;
    if (target.dest == 'P' && !firstpage && (conf.pagepause || pauseadvance())) readyprinter();
    if (kind == kCovers) covertop();
    for (int h = 0; h < page.H; ++h) putheaderline(kind, h);
    int n = rows();
    // Rows without text are alike: one composed stays in page.row for the
    // next.
    bool blank_composed = false;
    int length = 0;
    for (int j = 0; j < n; ++j) {
        int last = lastcolumn(j);
        if (last >= 0 || !blank_composed) length = composerow(kind, j, last);
        blank_composed = last < 0;
        sendline(length);
        if (!rowchecked()) return;
    }
    if (kind == kCovers) coverbottom(toscreen);
}
