// The PC character set shown on a UTF-8 terminal.
#pragma once

// UTF-8 of a character 80h-FFh; "" for the ASCII range.
const char* cp437_utf8(unsigned char c);
// UTF-8 of the glyph the video adapter shows for any cell character that is
// not printable ASCII (control codes, 7Fh, 80h-FFh); nullptr for 20h-7Eh.
const char* cp437_glyph(unsigned char c);
// What a UTF-8 terminal is sent to show the cell character `c` as the video
// adapter draws it: printable ASCII as it is, NUL a blank, the others the
// UTF-8 of their glyph. (Other locales: screen_glyph of charmap.h.)
const char* cp437_shown(unsigned char c);
// The PC character (80h-FFh) of a Unicode character, or -1 when the PC
// character set has none.
int cp437_from_unicode(char32_t cp);
