// The row image of the labels: writing into it, and printing it.
#include <algorithm>
#include <cstring>

#include "console/position.h"
#include "console/screen.h"
#include "dos/memory.h"
#include "output/screenpage.h"
#include "reports/labelrow.h"

LabelRow labelrow;

namespace {

constexpr size_t kSlack = 100;

char* rowat(uint16_t line) { return labelrow.image + line * labelrow.R; }

const char* textrow(const char* image, size_t R, uint16_t line) { return image + line * R; }

// The text rows of a row of labels up to the last one that shows something.
uint16_t shownrows(const char* image, size_t R) {
    uint16_t n = labelrow.lp;
    while (n > 0) {
        const char* row = textrow(image, R, n - 1);
        size_t length = strnlen(row, R);
        if (std::any_of(row, row + length, [](char c) { return c != ' '; })) break;
        --n;
    }
    return n;
}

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

// On the screen a row of labels ends after its last line of text, and one
// empty line parts it from what follows.
void putlabels(bool toscreen, const char* image, size_t R) {
    int flag = toscreen ? 1 : 0;
    uint16_t lines = toscreen ? shownrows(image, R) : labelrow.lp;
    for (uint16_t line = 0; line < lines; ++line) {
        const char* row = textrow(image, R, line);
        int width = static_cast<int>(strnlen(row, R));
        screenline(labelrow.M + width);
        putblanks(labelrow.M, flag);
        putfield(width, row, flag);
        newline(flag);
    }
    int gaps = toscreen ? 1 : labelrow.ll - labelrow.lp;
    for (int gap = 0; gap < gaps; ++gap) {
        screenline(0);
        newline(flag);
    }
}
