// The labels of a row: one per disk, and the sample label of the
// alignment record.
#include <cstring>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "reports/coverdisk.h"
#include "reports/datetime.h"
#include "reports/labelmake.h"
#include "reports/labelrow.h"
#include "reports/numtext.h"
#include "reports/profile.h"
#include "select/criteria.h"
#include "state/configuration.h"

namespace {

constexpr size_t kLineSize = 80;

// The text, then blanks to `width` characters (a longer text takes the
// room it needs); returns the end.
char* padright(char* out, const char* text, int width) {
    int n = 0;
    for (; text[n] != '\0'; ++n) *out++ = text[n];
    for (; n < width; ++n) *out++ = ' ';
    return out;
}

// A file's line: name, extension, size and date in their columns.
void fileline(char* line, const FileRecord& f, const char* date) {
    char* at = padright(line, f.name, 9);
    at = padright(at, f.ext, 3);
    *at++ = ' ';
    at = numtext(at, f.size, 8);
    std::strcpy(at, date);
}

// The comments of the disk's comment records, one a line, cut to the
// label's width, and a blank line after them when the label has room.
void comments(LabelPen& pen, uint16_t p, uint16_t d) {
    bool any = false;
    for (; ondisk(p, d) && pen.i < labelrow.a; ++p) {
        const FileRecord& f = fileatpos(p);
        const char* comment = filecomment(f);
        if (!iscommentrecord(f) || comment == nullptr) continue;
        labelline(pen, comment, strnlen(comment, labelrow.lw));
        any = true;
    }
    if (any && pen.i < labelrow.lp) labelblank(pen);
}

// The disk's files in sort order, largest first, up to its first comment
// record or the last line for disk information.
void files(LabelPen& pen, uint16_t p, uint16_t d) {
    for (; pen.i < labelrow.a && ondisk(p, d); ++p) {
        const FileRecord& f = fileatpos(p);
        if (iscommentrecord(f)) return;
        char date[32];
        datefieldtext(unpackdt(catalogue.worklist[p]), date, sizeof date);
        char line[kLineSize];
        static_assert(kLineSize >= 9 + 3 + 1 + 10 + sizeof date, "a file's line fits");
        fileline(line, f, date);
        labelline(pen, line);
    }
}

// The label id at the foot: one blank line above it when two lines remain.
void labelfoot(LabelPen& pen) {
    if (labelid()[0] == '\0') return;
    if (pen.i + 1 < labelrow.lp) labelblank(pen);
    if (pen.i < labelrow.lp) labelline(pen, labelid());
}

// The last label of a row ends its remaining lines, so the row ends there.
void labelrest(LabelPen& pen) {
    if (pen.k != labelrow.lc) return;
    while (pen.i < labelrow.lp) labelblank(pen);
}

void diskhead(LabelPen& pen, const DiskRecord& disk) {
    char line[kLineSize];
    disksizeline(disk, line, sizeof line);
    labelline(pen, line);
    diskdateline(disk, line, sizeof line);
    labelline(pen, line);
    labelshared(pen);
}

}   // namespace

const char* labelid() { return profile.labelid ? profile.labelid.get() : ""; }

void makelabel(uint16_t k, uint16_t p) {
    uint16_t d = diskatpos(p);
    LabelPen pen{k, 0};
    diskhead(pen, diskat(d));
    comments(pen, p, d);
    files(pen, p, d);
    labelfoot(pen);
    labelrest(pen);
}

void makesample(uint16_t k) {
    bool named_month = conf.datestyle == kDateStyleMonthName;
    LabelPen pen{k, 0};
    labelline(pen, "MARVOLANSMP   360K, 123K free");
    labelline(pen, named_month ? "01-Jan-80  222 files, 2 subdirs" : "01/01/80  222 files, 2 subdirs");
    labelshared(pen);
    if (3 < labelrow.a) {
        labelline(pen, "Comment about this disk");
        labelblank(pen);
    }
    while (pen.i < labelrow.a)
        labelline(pen, named_month ? "Filename Ext   123456  01-Jan-80" : "Filename Ext   123456  01/01/80");
    // The sample shows where the label id goes whenever there is one.
    if (labelid()[0] != '\0') {
        labelblank(pen);
        labelline(pen, labelid());
    }
    labelrest(pen);
}
