// prn2pdf: the ESC commands of a 9-pin printer with Epson codes, by the
// bytes they take, so that the data of every command is consumed and
// none of it prints.
#pragma once

#include <cstddef>
#include <string_view>

namespace prn2pdf {

constexpr char kEsc = 0x1b;

// The bytes of the ESC command at `at`, ESC and command byte included: the
// fixed parameters, the data of bit images and character definitions by
// their counts, tab lists up to their NUL (or the end of the stream). It
// may reach past the end of a stream cut short. 0 when the byte after ESC
// is no command the printer knows (or missing).
size_t command_length(std::string_view stream, size_t at);

}   // namespace prn2pdf
