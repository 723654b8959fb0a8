// Lines on standard error, which name outside data (host files, archive
// members, paths): no byte of a name may drive the terminal, so control
// characters are shown as text.
#pragma once

#include <string>
#include <string_view>

// `text` as the terminal may show it: a byte below 20h as ^@ to ^_ (ESC is
// ^[, a line feed ^J), DEL as ^?. With `utf8` (the locale's character set)
// a UTF-8 character stays as it is unless it is a C1 control (U+0080 to
// U+009F), whose bytes are shown as \xNN like every byte of no character;
// otherwise the bytes 80h to 9Fh (C1 controls in ISO 8859) are.
std::string errsafe(std::string_view text, bool utf8);

// Writes `line` and a line feed to standard error, shown safely for the
// locale: as UTF-8 unless its set is an 8-bit one other than UTF-8 (the C
// locale's ASCII counts as UTF-8, which a terminal of today reads).
void errline(std::string_view line);
