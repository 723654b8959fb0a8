// prn2pdf: the sheets of a printer's stream drawn as PDF, one at a time as
// the stream reader hands them on. Characters stand in the cells of the
// printer's grid at the height its head prints them, and are written as
// text, so that a PDF reader finds them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "prn2pdf/stream/charset.h"
#include "prn2pdf/stream/paper.h"

namespace prn2pdf {

// Takes the PDF's bytes in order; false when they could not be written.
using PdfWriter = std::function<bool(const unsigned char* data, size_t size)>;

// What to print: the stream, and the sheets and character set to read it on.
struct Printout {
    std::string_view stream;
    Paper paper = kLetter;
    Charset charset = Charset::cp437;
};

// Writes the sheets the stream prints, each as a page (a stream that
// prints nothing gives one blank page). "" when the PDF is written, else
// what went wrong.
std::string render_pdf(const Printout& printout, const PdfWriter& write);

}   // namespace prn2pdf
