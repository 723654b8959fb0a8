#include "prn2pdf/stream/stream.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "prn2pdf/stream/commands.h"
#include "prn2pdf/stream/printer.h"

namespace prn2pdf {

namespace {

// The on and off parameters of ESC - and ESC W: 1 or "1", 0 or "0".
std::optional<bool> switch_value(uint8_t n) {
    if (n == 1 || n == '1') return true;
    if (n == 0 || n == '0') return false;
    return std::nullopt;
}

void set_switch(bool& mode, uint8_t n) {
    if (auto on = switch_value(n)) mode = *on;
}

// ESC !: pitch and styles at once, a bit for each.
void master_select(Modes& m, uint8_t n) {
    m.elite = n & 0x01;
    m.condensed = n & 0x04;
    m.bold = n & 0x08;
    m.doublestrike = n & 0x10;
    m.wide = n & 0x20;
    m.italic = n & 0x40;
    m.underline = n & 0x80;
}

// ESC C n: n lines of the spacing in force; ESC C NUL n: n inches.
void page_length(Printer& p, std::string_view parameters) {
    uint8_t n = static_cast<uint8_t>(parameters.back());
    if (parameters.size() == 1 && n <= 127) set_form_length(p, n * p.modes.spacing);
    if (parameters.size() == 2 && n <= 22) set_form_length(p, n * kStepsPerInchDown);
}

// The control codes that move the paper or the head or set a mode; the
// others (NUL, BEL, VT, DC1, DC3, CAN, DEL, ...) are consumed.
void control(Printer& p, uint8_t b) {
    switch (b) {
        case '\r': carriage_return(p); break;
        case '\n': line_feed(p); break;
        case '\f': form_feed(p); break;
        case '\b': backspace(p); break;
        case '\t': tab(p); break;
        case 0x0e: p.modes.wide_line = true; break;    // SO
        case 0x14: p.modes.wide_line = false; break;   // DC4
        case 0x0f: p.modes.condensed = true; break;    // SI
        case 0x12: p.modes.condensed = false; break;   // DC2
        default: break;
    }
}

// The columns of a bit image that ESC K, L, Y, Z, * or ^ (with its mode
// m) set; 0 for a mode the printer does not have.
int column_of(char c, uint8_t m) {
    switch (c) {
        case 'K': return kStepsPerInchAcross / 60;
        case 'L':
        case 'Y': return kStepsPerInchAcross / 120;
        case 'Z': return kStepsPerInchAcross / 240;
        case '^': return m < 2 ? column_of(m == 0 ? 'K' : 'L', 0) : 0;
        default: break;
    }
    static const int kDensities[] = {60, 120, 120, 240, 80, 72, 90, 144};
    return m < std::size(kDensities) ? kStepsPerInchAcross / kDensities[m] : 0;
}

// The count nL nH at the start of `parameters`.
size_t count_of(std::string_view parameters) {
    return static_cast<uint8_t>(parameters[0]) + 256 * static_cast<size_t>(static_cast<uint8_t>(parameters[1]));
}

// ESC K, L, Y, Z: nL nH, then a byte for each column; ESC *: the mode first.
void bit_image(Printer& p, char c, std::string_view parameters) {
    int column = column_of(c, static_cast<uint8_t>(parameters[0]));
    if (c == '*') parameters.remove_prefix(1);
    if (column > 0) print_image(p, parameters.substr(2), column);
}

// The commands that change what or where the printer prints, with all
// their parameters; the others are consumed and do nothing here.
void command(Printer& p, char c, std::string_view parameters) {
    Modes& m = p.modes;
    uint8_t n = parameters.empty() ? 0 : static_cast<uint8_t>(parameters[0]);
    switch (c) {
        case '@': reset(p); break;
        case 0x0e: control(p, 0x0e); break;   // ESC SO as SO
        case 0x0f: control(p, 0x0f); break;   // ESC SI as SI
        case 'M': m.elite = true; break;
        case 'P': m.elite = false; break;
        case 'W':
            set_switch(m.wide, n);
            if (!m.wide) m.wide_line = false;
            break;
        case '!': master_select(m, n); break;
        case '0': m.spacing = kStepsPerInchDown / 8; break;
        case '2': m.spacing = kStepsPerInchDown / 6; break;
        case '1': m.spacing = 7 * kStepsPerInchDown / 72; break;
        case '3': m.spacing = n; break;
        case 'A': m.spacing = n * kStepsPerInchDown / 72; break;
        case 'C': page_length(p, parameters); break;
        case 'J': feed(p, n); break;
        case 'l': set_left_margin(p, n); break;
        case 'Q': set_right_margin(p, n); break;
        case 'K':
        case 'L':
        case 'Y':
        case 'Z':
        case '*': bit_image(p, c, parameters); break;
        case '^': skip_image(p, count_of(parameters.substr(1)), column_of('^', n)); break;
        case 'E': m.bold = true; break;
        case 'F': m.bold = false; break;
        case 'G': m.doublestrike = true; break;
        case 'H': m.doublestrike = false; break;
        case '-': set_switch(m.underline, n); break;
        case '4': m.italic = true; break;
        case '5': m.italic = false; break;
        default: break;
    }
}

void report_unknown(std::vector<UnknownCommand>& unknown, uint8_t c, size_t at) {
    bool reported =
        std::any_of(unknown.begin(), unknown.end(), [c](const UnknownCommand& u) { return u.command == c; });
    if (!reported) unknown.push_back({c, at});
}

// The ESC command at `at`; where the next one begins. A command cut short
// by the end of the stream does nothing.
size_t escape(Printer& p, std::vector<UnknownCommand>& unknown, std::string_view s, size_t at) {
    if (at + 1 >= s.size()) return s.size();
    size_t length = command_length(s, at);
    if (length == 0) {
        report_unknown(unknown, static_cast<uint8_t>(s[at + 1]), at);
        return at + 2;
    }
    if (length > s.size() - at) return s.size();
    command(p, s[at + 1], s.substr(at + 2, length - 2));
    return at + length;
}

}   // namespace

Printed print_stream(std::string_view stream, const Paper& paper, Charset charset, const PageSink& sink) {
    Printer p(paper, sink);
    Printed printed;
    for (size_t at = 0; at < stream.size();) {
        uint8_t b = static_cast<uint8_t>(stream[at]);
        if (b == kEsc) {
            at = escape(p, printed.unknown, stream, at);
        } else if (b < 0x20 || b == 0x7f) {
            control(p, b);
            ++at;
        } else {
            Character c = character_at(stream, at, charset);
            print(p, c.text);
            at += c.length;
        }
    }
    finish(p);
    printed.pages = p.pages;
    return printed;
}

}   // namespace prn2pdf
