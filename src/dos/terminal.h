// The host terminal: raw mode, its restoration on every way out, its size,
// and the byte stream that reaches the screen.
#pragma once

#include <cstddef>
#include <string>

// Puts a terminal on standard input into raw mode (no echo, no canonical
// input, no signals from keys, no flow control, no CR/LF mapping) and
// arranges that the state found now, with plain attributes, comes back at
// exit and on every signal that ends the program. SIGTSTP gives the
// terminal back before the program stops; SIGCONT takes raw mode again.
// Without a terminal on standard input only the signals are set up.
void term_start();
// Restores the terminal state found by term_start (idempotent) and resets
// the attributes.
void term_restore();
// Back into raw mode after term_restore (returning from the shell).
void term_resume();
// Gives the terminal back as term_start found it; safe in a signal handler
// (the ending signals call it, ending.h).
void term_give_back();

// Plain attributes, the cursor home and the whole screen cleared.
constexpr char kTermClearScreen[] = "\x1b[0m\x1b[H\x1b[2J";

// Bytes for the screen, already in the terminal's encoding. Buffered until
// term_flush, which runs before every wait.
void term_write(const char* bytes, size_t n);
void term_flush();

// The size of the terminal on standard output, read at start and after each
// SIGWINCH; false when standard output is no terminal.
bool term_size(int* cols, int* rows);
// True when the terminal is smaller than the program needs (term_setneeds).
bool term_too_small();
void term_setneeds(int cols, int rows);
// The notice shown while the terminal is too small.
std::string term_size_notice();
// Counts what changed the screen behind the program's back: resizes and
// returns from a stop. Callers compare it with the value they last saw.
unsigned term_changes();

// Tests: discard everything written instead of sending it to standard output,
// or collect it in `sink` (nullptr: back to standard output).
void term_discard_output(bool on);
void term_capture_output(std::string* sink);
// Tests: the size as if read from the terminal (0, 0: no terminal).
void term_setsize(int cols, int rows);
// Tests: as at program start: output to standard output with nothing
// buffered, the size read from the terminal, no size needed.
void term_reset();

// True when the locale's character set is UTF-8.
bool term_is_utf8();
