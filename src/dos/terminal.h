// The host terminal: raw mode, its restoration on every way out, and the
// byte stream that reaches the screen.
#pragma once

#include <cstddef>
#include <string>

// Puts a terminal on standard input into raw mode (no echo, no canonical
// input, no signals from keys, no flow control, no CR/LF mapping) and
// arranges that the state found now is restored at exit and on SIGTERM,
// SIGHUP and fatal signals. Does nothing when standard input is no terminal.
void term_start();
// Restores the terminal state found by term_start (idempotent).
void term_restore();
// Back into raw mode after term_restore (returning from the shell).
void term_resume();

// Bytes for the screen, already in the terminal's encoding. Buffered until
// term_flush, which runs before every key wait.
void term_write(const char* bytes, size_t n);
void term_flush();

// Tests: discard everything written instead of sending it to standard output,
// or collect it in `sink` (nullptr: back to standard output).
void term_discard_output(bool on);
void term_capture_output(std::string* sink);

// True when the locale's character set is UTF-8.
bool term_is_utf8();
