#include "dos/utf8.h"

namespace {

// A lead byte: the length of its sequence (0 for a byte that starts none)
// and the range of the byte after it, which rules out overlong forms,
// surrogates and values above U+10FFFF.
struct Lead {
    size_t length;
    unsigned char low, high;
};

Lead lead_of(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xc2) return {0, 0, 0};
    if (b < 0xe0) return {2, 0x80, 0xbf};
    if (b == 0xe0) return {3, 0xa0, 0xbf};
    if (b == 0xed) return {3, 0x80, 0x9f};
    if (b < 0xf0) return {3, 0x80, 0xbf};
    if (b == 0xf0) return {4, 0x90, 0xbf};
    if (b < 0xf4) return {4, 0x80, 0xbf};
    if (b == 0xf4) return {4, 0x80, 0x8f};
    return {0, 0, 0};
}

// The bits of the character that a lead byte holds, by sequence length.
constexpr unsigned char kLeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
// The marks of a lead byte, by sequence length.
constexpr unsigned char kLeadMarks[] = {0, 0, 0xc0, 0xe0, 0xf0};

bool surrogate(char32_t code) { return code >= 0xd800 && code <= 0xdfff; }

}   // namespace

Utf8Char utf8_decode(std::string_view bytes) {
    if (bytes.empty()) return {Utf8Status::incomplete, 0, 0};
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    Lead lead = lead_of(byte(0));
    if (lead.length == 0) return {Utf8Status::invalid, 0, 1};
    char32_t code = byte(0) & kLeadBits[lead.length];
    for (size_t i = 1; i < lead.length; ++i) {
        if (i == bytes.size()) return {Utf8Status::incomplete, 0, i};
        unsigned char low = i == 1 ? lead.low : 0x80, high = i == 1 ? lead.high : 0xbf;
        if (byte(i) < low || byte(i) > high) return {Utf8Status::invalid, 0, i};
        code = code << 6 | (byte(i) & 0x3f);
    }
    return {Utf8Status::ok, code, lead.length};
}

void utf8_append(std::string& out, char32_t code) {
    if (surrogate(code) || code > 0x10ffff) code = kReplacementCharacter;
    size_t length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    char bytes[4];
    for (size_t i = length - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (code & 0x3f));
        code >>= 6;
    }
    bytes[0] = static_cast<char>(kLeadMarks[length] | code);
    out.append(bytes, length);
}
