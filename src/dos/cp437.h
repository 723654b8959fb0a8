// The PC character set shown on a UTF-8 terminal.
#pragma once

// UTF-8 of a character 80h-FFh; "" for the ASCII range.
const char* cp437_utf8(unsigned char c);
// UTF-8 of the glyph the video adapter shows for any cell character that is
// not printable ASCII (control codes, 7Fh, 80h-FFh); nullptr for 20h-7Eh.
const char* cp437_glyph(unsigned char c);
// What the terminal is sent to show the cell character `c` as the video
// adapter draws it: printable ASCII as it is, NUL a blank, and with `utf8`
// the UTF-8 of its glyph. Outside UTF-8, A0h-FFh go as they are and the
// control codes, 7Fh and 80h-9Fh (CSI on some consoles) become "?".
const char* cp437_shown(unsigned char c, bool utf8);
// The PC character (80h-FFh) of a Unicode character, or -1 when the PC
// character set has none.
int cp437_from_unicode(char32_t cp);
