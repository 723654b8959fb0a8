// Writing a composed page: the header lines, then the rows across the
// columns, with the checks after every row.
#include <cstring>

#include "console/console.h"
#include "console/screen.h"
#include "output/output.h"
#include "reports/cover.h"
#include "reports/listing.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "state/configuration.h"
#include "state/target.h"

namespace {

// The last column whose line j holds text; -1 when the row is empty.
int lastcolumn(int j) {
    for (int c = page.g.N - 1; c >= 0; --c) {
        if (columnline(c, j)[0] != '\0') return c;
    }
    return -1;
}

// Characters of row j up to the end of its last column's text.
int rowwidth(int last, int j) {
    if (last < 0) return 0;
    return (page.g.cw + 2) * last + static_cast<int>(std::strlen(columnline(last, j)));
}

void putrow(int kind, int j) {
    putblanks(page.g.M, 0);
    if (kind == kCovers) coverleft();
    int last = lastcolumn(j);
    for (int c = 0; c <= last; ++c) {
        if (c > 0) putblanks(page.g.cw + 2 - static_cast<int>(std::strlen(columnline(c - 1, j))), 0);
        putstr(columnline(c, j), 0);
    }
    if (kind == kCovers) coverright(rowwidth(last, j));
    newline(0);
}

void putheaderline(int kind, int h) {
    putblanks(page.g.M, 0);
    if (kind == kCovers) coverleft();
    putstr(headerline(h), 0);
    if (kind == kCovers) coverright(static_cast<int>(std::strlen(headerline(h))));
    newline(0);
}

// Rows of the page: all of them, except that a disk file without headers
// is not padded and ends after its last line of text.
int rows() {
    int n = page.g.L - page.H;
    if (target.headers) return n;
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

}  // namespace

void putpage(bool toscreen, int kind, uint16_t C) {
    bool firstpage = C <= page.g.N;
    if (target.dest == 'P' && !firstpage && (conf.pagepause || pauseadvance())) readyprinter();
    if (kind == kCovers) covertop();
    for (int h = 0; h < page.H; ++h) putheaderline(kind, h);
    int n = rows();
    for (int j = 0; j < n; ++j) {
        putrow(kind, j);
        if (!rowchecked()) return;
    }
    if (kind == kCovers) coverbottom(toscreen);
}
