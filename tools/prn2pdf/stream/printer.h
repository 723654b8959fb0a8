// prn2pdf: the printer as the stream drives it: its modes, where the print
// head and the paper stand, and the pages printed so far.
#pragma once

#include <string>

#include "prn2pdf/stream/page.h"
#include "prn2pdf/stream/paper.h"

namespace prn2pdf {

// What ESC @ sets back.
struct Modes {
    bool elite = false, condensed = false;
    bool wide = false, wide_line = false;   // double width: until cancelled, for this line
    bool bold = false, doublestrike = false, underline = false, italic = false;
    int spacing = kStepsPerInchDown / 6;   // line spacing
    int form_length = 0;                   // the paper's height unless set
};

struct Printer {
    explicit Printer(const Paper& sheet);

    Paper paper;
    Modes modes;
    int x = 0, y = 0;   // the print position on the page
    int form_top = 0;   // where the form began on this page
    bool page_open = false;
    Document doc;
};

// 80 columns at 10 cpi.
constexpr int kPrintableWidth = 8 * kStepsPerInchAcross;

// The modes after ESC @.
void reset(Printer& p);
// The width of a character in the pitch and width in force.
int cell_width(const Modes& m);
// Prints one character (UTF-8, "" for one that leaves no mark) at the print
// position and moves past it, starting the next line first when it would
// pass the printable width.
void print(Printer& p, const std::string& text);

void carriage_return(Printer& p);
// Carriage return and a line down, as the printer's line feed does.
void line_feed(Printer& p);
// To the top of the next form.
void form_feed(Printer& p);
void backspace(Printer& p);
// To the next stop of every 8 columns, when it lies within the line.
void tab(Printer& p);
// A page length of `length` steps from the current line on; none is ignored.
void set_form_length(Printer& p, int length);

}   // namespace prn2pdf
