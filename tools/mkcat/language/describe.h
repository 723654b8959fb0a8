// mkcat describe: a catalogue written in the description language, so that
// reading the description gives the catalogue again and writing it the
// same bytes.
#pragma once

#include <string>

#include "mkcat/language/description.h"

namespace mkcat {

// The description: plain ASCII, names and texts outside printable ASCII
// written as escapes. Disks are numbered in "# disk N" comments, as
// --disk N of mkcat update and remove takes them. Throws Error for what
// the language cannot say: no subdirectory entry at all, or files or
// subdirectories without any disk.
std::string describe(const Catalogue& cat);

// A word of a description line as the reader splits it back: bare when it
// can be, else quoted with escapes.
std::string descriptionword(const std::string& text);

}   // namespace mkcat
