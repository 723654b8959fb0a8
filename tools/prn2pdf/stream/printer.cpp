#include "prn2pdf/stream/printer.h"

#include <algorithm>
#include <cmath>

namespace prn2pdf {

namespace {

constexpr int kTabColumns = 8;

int steps_down(double points) { return static_cast<int>(std::floor(points * kStepsPerInchDown / 72)); }

// The height below the top margin of a sheet: a line that would pass it
// goes on to the next sheet.
int sheet_height(const Printer& p) { return steps_down(p.paper.height - kMarginPoints); }

uint8_t style(const Modes& m) {
    return static_cast<uint8_t>(((m.bold || m.doublestrike) ? kBold : 0) | (m.italic ? kItalic : 0) |
                                (m.underline ? kUnderline : 0));
}

// The paper on to the next form, `into` steps below its top.
void next_form(Printer& p, int into) {
    p.y = into;
    p.form_top = 0;
    p.page_open = false;
}

void place(Printer& p, const std::string& text, int width) {
    const Modes& m = p.modes;
    if (p.y + m.spacing > sheet_height(p)) next_form(p, 0);
    // A blank leaves no mark unless underlined; a cell of no height none.
    bool marks = !text.empty() && (text != " " || m.underline) && m.spacing > 0;
    if (!marks) return;
    if (!p.page_open) p.doc.pages.emplace_back();
    p.page_open = true;
    p.doc.pages.back().glyphs.push_back(Glyph{text, p.x, p.y, width, m.spacing, style(m)});
}

}   // namespace

Printer::Printer(const Paper& sheet) : paper(sheet) { reset(*this); }

void reset(Printer& p) {
    p.modes = Modes{};
    p.modes.form_length = steps_down(p.paper.height);
}

int cell_width(const Modes& m) {
    int width = m.elite ? (m.condensed ? 6 : 10) : (m.condensed ? 7 : 12);
    return (m.wide || m.wide_line) ? 2 * width : width;
}

void print(Printer& p, const std::string& text) {
    if (p.x + cell_width(p.modes) > kPrintableWidth) line_feed(p);
    int width = cell_width(p.modes);
    place(p, text, width);
    p.x += width;
}

void carriage_return(Printer& p) {
    p.x = 0;
    p.modes.wide_line = false;
}

void line_feed(Printer& p) {
    carriage_return(p);
    p.y += p.modes.spacing;
    int into_form = p.y - p.form_top;
    if (into_form >= p.modes.form_length) next_form(p, into_form % p.modes.form_length);
}

void form_feed(Printer& p) {
    carriage_return(p);
    next_form(p, 0);
}

void backspace(Printer& p) { p.x = std::max(0, p.x - cell_width(p.modes)); }

void tab(Printer& p) {
    int every = kTabColumns * cell_width(p.modes);
    int stop = (p.x / every + 1) * every;
    if (stop < kPrintableWidth) p.x = stop;
}

void set_form_length(Printer& p, int length) {
    if (length <= 0) return;
    p.modes.form_length = length;
    p.form_top = p.y;
}

}   // namespace prn2pdf
