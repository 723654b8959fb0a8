// prn2pdf: the byte stream a program sends its printer, read as a 9-pin
// printer with Epson codes and the IBM character set reads it, into the
// sheets it would print, handed on one at a time as the paper leaves them.
#pragma once

#include <string_view>
#include <vector>

#include "prn2pdf/stream/charset.h"
#include "prn2pdf/stream/page.h"
#include "prn2pdf/stream/paper.h"
#include "prn2pdf/stream/printer.h"

namespace prn2pdf {

struct Printed {
    size_t pages = 0;
    std::vector<UnknownCommand> unknown;   // the first of each command byte
};

// Every byte is either printed or consumed as (part of) a control code or
// an ESC command; an unknown ESC command is its ESC and the byte after it.
// Each sheet goes to `sink` (which may be empty) when the paper leaves it;
// a stream that prints nothing gives no sheets.
Printed print_stream(std::string_view stream, const Paper& paper, Charset charset, const PageSink& sink);

}   // namespace prn2pdf
