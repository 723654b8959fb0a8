/*
 * Lays out one disk's entry in two steps. placenotes works out from the text lengths what goes on
 * lines of its own, before anything is written, so that the caller can count those lines against
 * the page; putdiskline and putnotes then write the entry, and putnotes follows the decisions made
 * earlier.
 */
#include "reports/vollist_lines.h"

#include <cstdio>
#include <cstring>

#include "catalogue/access.h"
#include "console/position.h"
#include "console/screen.h"
#include "reports/datetime.h"

namespace {

// 11 + 11 + 13 + 9 + 9 for the columns, 18 for the date and 1 for the boot character make 72, and
// the two blanks 74.
constexpr int kFiguresWidth = 74;   // the figures and the two blanks after them
constexpr int kDateWidth = 18;      // the date and the blanks after it

}   // namespace

DiskNotes placenotes(const FileRecord* record, int margin, int width) {
    DiskNotes notes;
    if (record == nullptr) return notes;
    notes.comment = filecomment(*record);
    notes.category = filecategory(*record);
    long length = margin + kFiguresWidth;
    if (notes.comment != nullptr) {
        length += static_cast<long>(std::strlen(notes.comment)) + 2;
        if (length > width) {
            notes.comment_own = true;
            // The category is now measured from the comment's new line: putnotes indents by margin
            // + 3 and puts 2 blanks before the text. With margin 5 and a comment of 20 characters,
            // length is 30.
            length = static_cast<long>(std::strlen(notes.comment)) + margin + 5;
        }
    }
    if (notes.category != nullptr) {
        // The 4 are the two blanks and the parentheses that putnotes writes around it.
        length += static_cast<long>(std::strlen(notes.category)) + 4;
        notes.category_own = length > width;
    }
    notes.extralines = notes.comment_own + notes.category_own;
    return notes;
}

void putdiskline(const DiskRecord& d, int flag) {
    char date[32];
    datetext(date, 6);
    char line[96];
    std::snprintf(line, sizeof line, "%11s%11lu%13lu%9u%9u%-*s", d.volume, static_cast<unsigned long>(d.free),
                  static_cast<unsigned long>(d.total), d.nfiles, d.ndirs, kDateWidth, date);
    puttext(line, flag);
    putch(d.boot, flag);
}

void putnotes(const DiskNotes& notes, int margin, int flag) {
    if (notes.comment_own) {
        newline(flag);
        putblanks(margin + 3, flag);
    }
    if (notes.comment != nullptr) {
        putblanks(2, flag);
        puttext(notes.comment, flag);
    }
    // With the blanks and the parenthesis below, the category starts at margin + 5, the same
    // column as a comment on its own line.
    if (notes.category_own) {
        newline(flag);
        putblanks(margin + 2, flag);
    }
    if (notes.category != nullptr) {
        puttext("  (", flag);
        puttext(notes.category, flag);
        puttext(")", flag);
    }
}
