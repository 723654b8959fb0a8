// Numbers as the listing formats print them ("%8u", "%2u", "%02u"),
// written without the cost of a format string per field.
#pragma once

// Writes value right-aligned in width characters, padded with `pad`
// (wider values take the room they need); returns the end, NUL-terminated.
char* numtext(char* out, unsigned value, int width, char pad = ' ');
