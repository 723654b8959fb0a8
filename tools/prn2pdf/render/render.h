// prn2pdf: pages drawn as PDF, every character scaled to its cell and
// written as text, so that a PDF reader finds it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "prn2pdf/stream/page.h"
#include "prn2pdf/stream/paper.h"

namespace prn2pdf {

// Takes the PDF's bytes in order; false when they could not be written.
using PdfWriter = std::function<bool(const unsigned char* data, size_t size)>;

// Writes the document's pages on sheets of `paper`, a page for each (a
// document without pages gives one blank page). "" when the PDF is
// written, else what went wrong.
std::string render_pdf(const Document& doc, const Paper& paper, const PdfWriter& write);

}   // namespace prn2pdf
