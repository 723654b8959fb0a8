// The row image of the labels: writing into it, and printing it.
#include <algorithm>
#include <cstring>

#include "console/position.h"
#include "console/screen.h"
#include "dos/memory.h"
#include "reports/labelrow.h"

LabelRow labelrow;

namespace {

constexpr size_t kSlack = 100;

char* rowat(uint16_t line) { return labelrow.image + line * labelrow.R; }

// Stores n bytes at byte `at` of the row, cut at the row's end.
void rowput(uint16_t line, size_t at, const char* bytes, size_t n) {
    if (line >= labelrow.lp || at >= labelrow.R) return;
    std::memcpy(rowat(line) + at, bytes, std::min(n, labelrow.R - at));
}

void rowzero(uint16_t line, size_t at) { rowput(line, at, "", 1); }

}   // namespace

size_t labelstart(uint16_t k) { return static_cast<size_t>(labelrow.lw + labelrow.ls) * (k - 1u); }

int labelalloc() {
    labelrow.R =
        static_cast<size_t>(labelrow.lw) * labelrow.lc + static_cast<size_t>(labelrow.ls) * (labelrow.lc - 1u) + 2;
    labelrow.image = static_cast<char*>(core_alloc(labelrow.lp * labelrow.R + kSlack));
    return labelrow.image == nullptr;
}

void labelfree() {
    core_free(labelrow.image);
    labelrow.image = nullptr;
}

void labelclear() { std::memset(labelrow.image, ' ', labelrow.lp * labelrow.R); }

void labelline(LabelPen& pen, const char* text, size_t n) {
    size_t at = labelstart(pen.k);
    rowput(pen.i, at, text, n);
    // The end of the text: a blank runs on into the next label, a zero in
    // the last column ends the row.
    rowput(pen.i, at + n, pen.k == labelrow.lc ? "" : " ", 1);
    ++pen.i;
}

void labelline(LabelPen& pen, const char* text) { labelline(pen, text, std::strlen(text)); }

void labelblank(LabelPen& pen) {
    if (pen.k == labelrow.lc) rowzero(pen.i, labelstart(pen.k));
    ++pen.i;
}

void labelshared(LabelPen& pen) {
    rowzero(pen.i, labelstart(pen.k));
    ++pen.i;
}

void labelcut(size_t at) {
    for (uint16_t line = 0; line < labelrow.lp; ++line) rowzero(line, at);
}

void putlabels(bool toscreen, const char* image, size_t R) {
    int flag = toscreen ? 1 : 0;
    for (uint16_t line = 0; line < labelrow.lp; ++line) {
        const char* row = image + line * R;
        putblanks(labelrow.M, flag);
        putfield(static_cast<int>(strnlen(row, R)), row, flag);
        newline(flag);
    }
    for (int gap = labelrow.lp; gap < labelrow.ll; ++gap) newline(flag);
}
