// The keyboard as DOS offers it: key input without echo (function 07h),
// input status (0Bh), type-ahead flush (0Ch) and the Ctrl-Break handler.
//
// Terminal bytes are decoded into DOS keys: an ordinary key is its code, an
// extended key comes as 0 and then its scan code on the next read.
#pragma once

#include <string>

int dos_getch();      // function 07h: next key byte, waits for one
int dos_kbhit();      // function 0Bh: non-zero when a key waits; a waiting
                      // Ctrl-C is taken and the break handler called
void dos_flushkb();   // function 0Ch: discards the keys typed ahead at a
                      // terminal (input from a pipe or file stays)
// Waits until a key can be read; false when, since the last call, the
// terminal was resized or the program continued after a stop, so that the
// caller redraws.
bool dos_waitkey();

// True while standard input may still bring keys (it has not ended, and
// tests do not feed the keys themselves): a wait may watch it.
bool kbd_input_open();

// Tests: bytes as a terminal would send them, decoded like typed ones.
void kbd_push(const std::string& bytes);
// Tests: read keys only from kbd_push, never from standard input; when the
// pushed keys run out, input has ended. Screen changes so far are told of.
void kbd_queue_only(bool on);
// Tests: as at program start: no key waiting, keys read from standard
// input, no break or end-of-input handler.
void kbd_reset();
