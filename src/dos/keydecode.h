// Decoding of terminal input bytes into DOS key codes.
#pragma once

#include <cstddef>
#include <string>

#include "dos/charmap.h"

// Decodes the key at the front of `bytes` and appends its DOS key bytes to
// `keys` (one byte, or 0 and the scan code for an extended key; nothing for
// an unknown escape sequence). Returns the number of bytes consumed, or 0
// when the bytes so far are the start of a longer sequence and more may
// still come (`complete` false). With `complete` true whatever is there is
// decoded: a lone ESC is the ESC key. In a UTF-8 locale (`eightbit`
// nullptr) UTF-8 input becomes the PC character; otherwise `eightbit` is the
// locale's map, which gives the PC character of a byte 80h-FFh (a byte the
// PC set has no character for is dropped).
size_t decode_key(const std::string& bytes, bool complete, int erase_char, const Charmap* eightbit, std::string& keys);

// Scan code of the PC key of a letter (either case), or 0.
int letter_scancode(char letter);
// The upper-case letter of a letter key's scan code, or 0 for any other key.
char scancode_letter(int scan);
