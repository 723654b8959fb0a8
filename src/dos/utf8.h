// UTF-8 read and written strictly, one character at a time: overlong
// forms, surrogates and values above U+10FFFF are no characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What stands for a character that cannot be written.
constexpr char32_t kReplacementCharacter = 0xfffd;

enum class Utf8Status {
    ok,           // a whole character
    incomplete,   // the bytes so far begin one, more are needed
    invalid,      // the bytes begin no character
};

struct Utf8Char {
    Utf8Status status;
    char32_t code;   // the character when ok, else 0
    // ok: the bytes of the character; incomplete: all the bytes given;
    // invalid: the bytes of the broken sequence, at least one, so that
    // the bytes after it are read again as a character of their own.
    size_t length;
};

// The character at the start of `bytes`; empty bytes are incomplete.
Utf8Char utf8_decode(std::string_view bytes);

// `code` added to `out` as UTF-8; a surrogate or a value above U+10FFFF
// as kReplacementCharacter.
void utf8_append(std::string& out, char32_t code);
