// Decoding of terminal input bytes into DOS key codes.
#pragma once

#include <cstddef>
#include <string>

// Decodes the key at the front of `bytes` and appends its DOS key bytes to
// `keys` (one byte, or 0 and the scan code for an extended key; nothing for
// an unknown escape sequence). Returns the number of bytes consumed, or 0
// when the bytes so far are the start of a longer sequence and more may
// still come (`complete` false). With `complete` true whatever is there is
// decoded: a lone ESC is the ESC key. With `utf8` (the locale's character
// set) UTF-8 input becomes the PC character; otherwise bytes 80h-FFh are
// taken as they come.
size_t decode_key(const std::string& bytes, bool complete, int erase_char, bool utf8, std::string& keys);

// Scan code of the PC key of a letter (either case), or 0.
int letter_scancode(char letter);
// The upper-case letter of a letter key's scan code, or 0 for any other key.
char scancode_letter(int scan);
