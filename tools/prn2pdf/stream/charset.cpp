#include "prn2pdf/stream/charset.h"

#include <cstdint>

#include "dos/cp437.h"

namespace prn2pdf {

namespace {

uint8_t byte_at(std::string_view s, size_t at) { return static_cast<uint8_t>(s[at]); }

bool in(uint8_t b, uint8_t low, uint8_t high) { return b >= low && b <= high; }

// The length of the well-formed UTF-8 sequence at `at` (no overlong forms,
// no surrogates, nothing above U+10FFFF), or 0.
size_t utf8_length(std::string_view s, size_t at) {
    uint8_t lead = byte_at(s, at);
    size_t n = in(lead, 0xc2, 0xdf) ? 2 : in(lead, 0xe0, 0xef) ? 3 : in(lead, 0xf0, 0xf4) ? 4 : 0;
    if (n == 0 || at + n > s.size()) return 0;
    // The second byte's range depends on the lead; the others are 80h-BFh.
    uint8_t low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    if (!in(byte_at(s, at + 1), low, high)) return 0;
    for (size_t i = 2; i < n; ++i) {
        if (!in(byte_at(s, at + i), 0x80, 0xbf)) return 0;
    }
    return n;
}

Character pc_character(uint8_t b) {
    if (b < 0x80) return {std::string(1, static_cast<char>(b)), 1};
    return {cp437_utf8(b), 1};
}

bool is_c1_control(std::string_view sequence) {
    return sequence.size() == 2 && byte_at(sequence, 0) == 0xc2 && byte_at(sequence, 1) < 0xa0;
}

}   // namespace

Character character_at(std::string_view stream, size_t at, Charset charset) {
    uint8_t b = byte_at(stream, at);
    if (charset == Charset::cp437 || b < 0x80) return pc_character(b);
    size_t n = utf8_length(stream, at);
    if (n == 0) return pc_character(b);
    std::string_view sequence = stream.substr(at, n);
    return {is_c1_control(sequence) ? std::string() : std::string(sequence), n};
}

}   // namespace prn2pdf
