// prn2pdf: the printable characters of the printer's stream, in the PC
// character set the printer has, or as UTF-8 where the program was told to
// send that.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace prn2pdf {

enum class Charset { cp437, utf8 };

struct Character {
    std::string text;    // UTF-8; empty for one that prints nothing
    size_t length = 1;   // bytes taken from the stream
};

// The character at `at`, a byte that is no control code (20h-7Eh, 80h-FFh).
// In UTF-8 a byte that starts no valid sequence is taken as a PC
// character: the program sends its control strings verbatim, so such a
// byte came from the printer profile as it stands. The C1 controls
// (U+0080-U+009F) print nothing.
Character character_at(std::string_view stream, size_t at, Charset charset);

}   // namespace prn2pdf
