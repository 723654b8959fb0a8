// prn2pdf: reading the printer's stream.
#pragma once

#include <optional>
#include <string>

namespace prn2pdf {

// The bytes of the file, or of standard input for ""; none, with a message
// on standard error, when it cannot be read.
std::optional<std::string> read_stream(const std::string& name);

}   // namespace prn2pdf
