// prn2pdf: the printer as the stream drives it: its modes, where the print
// head and the paper stand, and the sheet it is printing, handed on when
// the paper leaves it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "prn2pdf/stream/page.h"
#include "prn2pdf/stream/paper.h"

namespace prn2pdf {

// 80 columns at 10 cpi.
constexpr int kPrintableWidth = 8 * kStepsPerInchAcross;
// The form of a fanfold sheet, whatever paper the PDF has.
constexpr int kDefaultFormLength = 11 * kStepsPerInchDown;

// What ESC @ sets back.
struct Modes {
    bool elite = false, condensed = false;
    bool wide = false, wide_line = false;   // double width: until cancelled, for this line
    bool bold = false, doublestrike = false, underline = false, italic = false;
    int spacing = kStepsPerInchDown / 6;   // line spacing
    int form_length = kDefaultFormLength;
    int left_margin = 0, right_margin = kPrintableWidth;
};

// Takes each sheet when the paper leaves it.
using PageSink = std::function<void(const Page&)>;

struct Printer {
    Printer(const Paper& sheet, PageSink sink);

    Paper paper;
    Modes modes;
    int x = 0, y = 0;   // the print position on the sheet
    int form_top = 0;   // where the form began, from this sheet's top (above it for a form that goes on)
    Page page;
    size_t pages = 0;   // sheets handed on
    PageSink done;
    // What this sheet holds, so that a character printed again over the
    // same one adds nothing.
    std::unordered_set<uint64_t> marks;
};

// The modes after ESC @.
void reset(Printer& p);
// The width of a character in the pitch and width in force.
int cell_width(const Modes& m);
// Prints one character (UTF-8, "" for one that leaves no mark) at the print
// position and moves past it, starting the next line first when it would
// pass the right margin.
void print(Printer& p, const std::string& text);
// Prints a bit image of `columns`, a byte each, `column` steps apart; what
// would pass the right margin is dropped, as the printer drops it.
void print_image(Printer& p, std::string_view columns, int column);
// The head moves on by a bit image of `columns` without printing it.
void skip_image(Printer& p, size_t columns, int column);

void carriage_return(Printer& p);
// Carriage return and a line down, as the printer's line feed does.
void line_feed(Printer& p);
// The paper `steps` on, the head where it is.
void feed(Printer& p, int steps);
// To the top of the next form.
void form_feed(Printer& p);
void backspace(Printer& p);
// To the next stop of every 8 columns from the left margin, when it lies
// within the line.
void tab(Printer& p);
// A page length of `length` steps from the current line on; none is ignored.
void set_form_length(Printer& p, int length);
// Margins at a column of the pitch in force; one that leaves no room
// between them is ignored.
void set_left_margin(Printer& p, int column);
void set_right_margin(Printer& p, int column);
// The sheet in hand, if anything is printed on it, handed on.
void finish(Printer& p);

}   // namespace prn2pdf
