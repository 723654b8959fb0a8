// prn2pdf: the byte stream a program sends its printer, read as a 9-pin
// printer with Epson codes and the IBM character set reads it, into the
// pages it would print.
#pragma once

#include <string_view>

#include "prn2pdf/stream/charset.h"
#include "prn2pdf/stream/page.h"
#include "prn2pdf/stream/paper.h"

namespace prn2pdf {

// Every byte is either printed or consumed as (part of) a control code or
// an ESC command; an unknown ESC command is its ESC and the byte after it.
// A stream that prints nothing gives no pages.
Document print_stream(std::string_view stream, const Paper& paper, Charset charset);

}   // namespace prn2pdf
