// The row image of disk labels: the lp text rows of one row of labels, R
// bytes each. Label k (1 to lc) starts at byte (lw + ls) * (k - 1) of every
// row. Text in a label that is not the last of the row ends in a blank, so
// the row runs on into the next label; in the last column it ends in a
// zero, which ends the row. Text wider than its label runs into the next
// label's place, but every write is cut at the end of its row.
#pragma once

#include <cstddef>
#include <cstdint>

// The label geometry of the printer profile and the image built from it.
struct LabelRow {
    uint16_t lc, lw, ls, ll, lp;   // columns, width, separation, length, printable length
    uint16_t a;                    // lines for disk information on a label
    uint16_t M;                    // spaces before every line
    size_t R;                      // bytes of a text row
    char* image;                   // lp rows of R bytes (and some slack)
};

extern LabelRow labelrow;

// Where the next line of a label goes: column k (1 to lc), line i (0 based).
struct LabelPen {
    uint16_t k;
    uint16_t i;
};

// Prints one row of labels: the lp text rows, each after M spaces and up to
// its end, then ll - lp empty lines. On the screen the rows end after the
// last that shows text, and one empty line follows; a screenful of lines
// pauses with "--More--".
void putlabels(bool toscreen, const char* image, size_t R);

// The row image for the geometry; 1 when out of core.
int labelalloc();
void labelfree();
// Every row back to blanks, for the next row of labels.
void labelclear();

// Writes the first n characters of text on the pen's line and moves down.
void labelline(LabelPen& pen, const char* text, size_t n);
void labelline(LabelPen& pen, const char* text);
// A blank line of the label: a zero at its left edge in the last column,
// so that labels to its left still print.
void labelblank(LabelPen& pen);
// The line all labels of the row leave blank: a zero at the label's left
// edge whatever its column.
void labelshared(LabelPen& pen);
// Ends every row at byte `at`, so that nothing after it prints.
void labelcut(size_t at);
// Byte where label k starts on every row.
size_t labelstart(uint16_t k);
