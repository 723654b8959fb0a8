// Console output as DOS offers it: direct console output of one character
// (function 06h), output of a control string (function 09h), and standard
// output as a text stream.
//
// Characters (06h and standard output) are text, which may come from a
// catalogue, a profile or a file name and so never acts on the terminal:
// LF goes out as CR LF; CR, LF, BS, BEL and TAB act as on the DOS console;
// every other byte is shown as the video adapter draws it (cp437_shown),
// so ESC and the C1 codes never start a sequence. Control strings (09h)
// are the screen driver's own ANSI sequences and go as they are.
#pragma once

#include <cstdio>
#include <string>

void dos_putch(char c);                    // function 06h
void dos_putstr(const char* s);            // function 09h (our strings end in NUL)
void dos_write(const char* s, size_t n);   // characters, as dos_putch
// Everything written so far onto the terminal: the program calls it where
// it wants the user to see progress (placing the cursor).
void conout_flush();

// Standard output as a C stream with the same translation, for writers
// that take a stream (the report stream between reports, for instance).
FILE* dos_stdout();

// Tests: collect what the program sent to the console (after the LF to
// CR LF step, before text is turned into what the terminal shows) instead
// of showing it.
void conout_capture(bool on);
std::string conout_captured();   // returns and empties the collection
