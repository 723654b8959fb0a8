// The PC character set on a terminal whose locale is not UTF-8. Through
// iconv, each PC character that the locale's character set has is shown as
// itself, box drawing as "+", "-" and "|", anything else as "?"; in the C
// locale only ASCII reaches the terminal. A byte typed in the set comes
// back as the PC character of the same letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Charmap {
    std::array<std::string, 256> shown;   // sent to show each cell character
    std::array<int16_t, 256> typed;       // PC character of a byte typed, -1 for none
};

// The map for the code set named as iconv names it ("ISO-8859-1").
Charmap charmap_make(const char* codeset);
// The map of the locale's character set in force, made again when it changes.
const Charmap& charmap_locale();
// What the terminal is sent to show the cell character `c` as the video
// adapter draws it: printable ASCII as it is, NUL a blank, and the others
// as the UTF-8 of their glyph in a UTF-8 locale, else through the locale's
// map. Never a control code.
const char* screen_glyph(unsigned char c);
