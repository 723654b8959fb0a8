// prn2pdf: writing the PDF.
#pragma once

#include <string>

#include "prn2pdf/render/render.h"

namespace prn2pdf {

// Writes the PDF of the printout to the file, or to standard output for
// "". False, with a message on standard error, when it could not be
// written whole; an old file of that name is then as it was.
bool write_pdf(const Printout& printout, const std::string& name);

}   // namespace prn2pdf
