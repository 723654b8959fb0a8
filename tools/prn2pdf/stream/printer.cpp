#include "prn2pdf/stream/printer.h"

#include <algorithm>
#include <cmath>

#include "dos/utf8.h"

namespace prn2pdf {

namespace {

constexpr int kTabColumns = 8;

int sheet_height(const Printer& p) { return static_cast<int>(std::floor(p.paper.height * kStepsPerInchDown / 72)); }

uint8_t style(const Modes& m) {
    return static_cast<uint8_t>(((m.bold || m.doublestrike) ? kBold : 0) | (m.italic ? kItalic : 0) |
                                (m.underline ? kUnderline : 0));
}

// The sheet in hand handed on and a fresh one begun.
void next_sheet(Printer& p) {
    finish(p);
    p.page = Page{};
    p.marks.clear();
}

// The paper on to the next form, `into` steps below its top. Each form
// begins a sheet.
void next_form(Printer& p, int into) {
    next_sheet(p);
    p.y = into;
    p.form_top = 0;
}

// A head that would pass the sheet's bottom prints at the top of the
// next: a form longer than the sheet goes on there.
void keep_on_the_sheet(Printer& p) {
    if (p.y + kHeadHeight <= sheet_height(p)) return;
    next_sheet(p);
    p.form_top -= p.y;
    p.y = 0;
}

// A key for a character in a cell: x < 2^13, y < 2^13, cell < 2^8, style <
// 2^3, the character < 2^21 (or the first bytes of one that is no UTF-8).
uint64_t mark_key(const Printer& p, const std::string& text, int width, uint8_t styles) {
    Utf8Char c = utf8_decode(text);
    uint64_t code = c.status == Utf8Status::ok ? c.code : 0x110000 | static_cast<uint8_t>(text[0]);
    return static_cast<uint64_t>(p.x) | static_cast<uint64_t>(p.y) << 13 | static_cast<uint64_t>(width) << 26 |
           static_cast<uint64_t>(styles) << 34 | code << 37;
}

// The character joins the last run when it stands right after it.
bool extends(const Run& run, int x, int y, int width, uint8_t styles) {
    return run.y == y && run.cell == width && run.style == styles && run.x + run.cells * run.cell == x;
}

void add_to_run(Printer& p, const std::string& text, int width, uint8_t styles) {
    std::vector<Run>& runs = p.page.runs;
    if (runs.empty() || !extends(runs.back(), p.x, p.y, width, styles))
        runs.push_back(Run{"", p.x, p.y, width, 0, styles});
    runs.back().text += text;
    ++runs.back().cells;
}

void place(Printer& p, const std::string& text, int width) {
    const Modes& m = p.modes;
    // A blank leaves no mark unless underlined.
    if (text.empty() || (text == " " && !m.underline)) return;
    uint8_t styles = style(m);
    keep_on_the_sheet(p);
    if (!p.marks.insert(mark_key(p, text, width, styles)).second) return;
    add_to_run(p, text, width, styles);
}

// How far the head may go on from where it stands, in columns of `column`.
size_t columns_left(const Printer& p, int column) {
    return p.x >= p.modes.right_margin ? 0 : static_cast<size_t>((p.modes.right_margin - p.x) / column);
}

}   // namespace

Printer::Printer(const Paper& sheet, PageSink sink) : paper(sheet), done(std::move(sink)) { reset(*this); }

void reset(Printer& p) { p.modes = Modes{}; }

int cell_width(const Modes& m) {
    int width = m.elite ? (m.condensed ? 36 : 60) : (m.condensed ? 42 : 72);
    return (m.wide || m.wide_line) ? 2 * width : width;
}

void print(Printer& p, const std::string& text) {
    if (p.x + cell_width(p.modes) > p.modes.right_margin) line_feed(p);
    int width = cell_width(p.modes);   // the line feed ends a line's double width
    place(p, text, width);
    p.x += width;
}

void print_image(Printer& p, std::string_view columns, int column) {
    columns = columns.substr(0, columns_left(p, column));
    if (columns.find_first_not_of('\0') != std::string_view::npos) {
        keep_on_the_sheet(p);
        p.page.images.push_back(BitImage{p.x, p.y, column, std::string(columns)});
    }
    p.x += static_cast<int>(columns.size()) * column;
}

void skip_image(Printer& p, size_t columns, int column) {
    if (column <= 0) return;
    p.x += static_cast<int>(std::min(columns, columns_left(p, column))) * column;
}

void carriage_return(Printer& p) {
    p.x = p.modes.left_margin;
    p.modes.wide_line = false;
}

void line_feed(Printer& p) {
    carriage_return(p);
    feed(p, p.modes.spacing);
}

void feed(Printer& p, int steps) {
    p.y += steps;
    int into_form = p.y - p.form_top;
    if (into_form >= p.modes.form_length) next_form(p, into_form % p.modes.form_length);
}

void form_feed(Printer& p) {
    carriage_return(p);
    next_form(p, 0);
}

void backspace(Printer& p) { p.x = std::max(p.modes.left_margin, p.x - cell_width(p.modes)); }

void tab(Printer& p) {
    int every = kTabColumns * cell_width(p.modes);
    int left = p.modes.left_margin;
    int stop = left + (std::max(0, p.x - left) / every + 1) * every;
    if (stop < p.modes.right_margin) p.x = stop;
}

void set_form_length(Printer& p, int length) {
    if (length <= 0) return;
    p.modes.form_length = length;
    p.form_top = p.y;
}

void set_left_margin(Printer& p, int column) {
    int at = column * cell_width(p.modes);
    if (at < p.modes.right_margin) p.modes.left_margin = at;
}

void set_right_margin(Printer& p, int column) {
    int at = column * cell_width(p.modes);
    if (at > p.modes.left_margin && at <= kPrintableWidth) p.modes.right_margin = at;
}

void finish(Printer& p) {
    if (p.page.runs.empty() && p.page.images.empty()) return;
    ++p.pages;
    if (p.done) p.done(p.page);
}

}   // namespace prn2pdf
