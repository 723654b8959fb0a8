/*
 * Turns single bytes of the PC character set into UTF-8 strings, and Unicode characters back into
 * bytes, by way of two constant tables. The lookups build on one another: the one for display
 * hands everything outside printable ASCII to the glyph lookup, which hands 80h-FFh to the plain
 * one. The reverse direction decodes the upper table entry by entry. Every string returned has
 * static storage, so callers keep the pointer freely and must not release it.
 */
#include "dos/cp437.h"

#include <array>
#include <cstddef>

#include "dos/utf8.h"

namespace {

// Characters 80h-FFh of the PC character set.
const char8_t* const kHigh[128] = {
    u8"Ç", u8"ü", u8"é", u8"â", u8"ä", u8"à", u8"å", u8"ç", u8"ê", u8"ë", u8"è", u8"ï", u8"î", u8"ì", u8"Ä", u8"Å",
    u8"É", u8"æ", u8"Æ", u8"ô", u8"ö", u8"ò", u8"û", u8"ù", u8"ÿ", u8"Ö", u8"Ü", u8"¢", u8"£", u8"¥", u8"₧", u8"ƒ",
    u8"á", u8"í", u8"ó", u8"ú", u8"ñ", u8"Ñ", u8"ª", u8"º", u8"¿", u8"⌐", u8"¬", u8"½", u8"¼", u8"¡", u8"«", u8"»",
    u8"░", u8"▒", u8"▓", u8"│", u8"┤", u8"╡", u8"╢", u8"╖", u8"╕", u8"╣", u8"║", u8"╗", u8"╝", u8"╜", u8"╛", u8"┐",
    u8"└", u8"┴", u8"┬", u8"├", u8"─", u8"┼", u8"╞", u8"╟", u8"╚", u8"╔", u8"╩", u8"╦", u8"╠", u8"═", u8"╬", u8"╧",
    u8"╨", u8"╤", u8"╥", u8"╙", u8"╘", u8"╒", u8"╓", u8"╫", u8"╪", u8"┘", u8"┌", u8"█", u8"▄", u8"▌", u8"▐", u8"▀",
    u8"α", u8"ß", u8"Γ", u8"π", u8"Σ", u8"σ", u8"µ", u8"τ", u8"Φ", u8"Θ", u8"Ω", u8"δ", u8"∞", u8"φ", u8"ε", u8"∩",
    u8"≡", u8"±", u8"≥", u8"≤", u8"⌠", u8"⌡", u8"÷", u8"≈", u8"°", u8"∙", u8"·", u8"√", u8"ⁿ", u8"²", u8"■", u8" ",
};

// Glyphs of the control codes 00h-1Fh as the video adapter draws them.
const char8_t* const kLow[32] = {
    u8" ", u8"☺", u8"☻", u8"♥", u8"♦", u8"♣", u8"♠", u8"•", u8"◘", u8"○", u8"◙", u8"♂", u8"♀", u8"♪", u8"♫", u8"☼",
    u8"►", u8"◄", u8"↕", u8"‼", u8"¶", u8"§", u8"▬", u8"↨", u8"↑", u8"↓", u8"→", u8"←", u8"∟", u8"↔", u8"▲", u8"▼",
};

}   // namespace

// The table starts at 80h, so E1h reads entry 61h, which is "ß".
const char* cp437_utf8(unsigned char c) { return reinterpret_cast<const char*>(c < 0x80 ? u8"" : kHigh[c - 0x80]); }

const char* cp437_glyph(unsigned char c) {
    if (c < 0x20) return reinterpret_cast<const char*>(kLow[c]);
    if (c == 0x7f) return reinterpret_cast<const char*>(u8"⌂");
    if (c >= 0x80) return cp437_utf8(c);
    return nullptr;
}

const char* cp437_shown(unsigned char c) {
    // A string of its own for each character that is sent as it is.
    static const auto itself = [] {
        // Value-initialised to zeros, so the second byte of each pair is already the terminator.
        std::array<std::array<char, 2>, 256> strings{};
        for (size_t i = 0; i < strings.size(); ++i) strings[i][0] = static_cast<char>(i);
        return strings;
    }();
    if (c == 0) return " ";
    // What passes this line is 20h-7Eh, exactly the range for which cp437_glyph gives nullptr.
    if (c < 0x20 || c >= 0x7f) return cp437_glyph(c);
    return itself[c].data();
}

int cp437_from_unicode(char32_t cp) {
    // The counter is an int because an unsigned char would wrap from FFh to 0 and never end the
    // loop. U+00E9 matches on the third pass and gives 82h; "A" matches nothing and gives -1.
    for (int c = 0x80; c <= 0xFF; ++c) {
        if (utf8_decode(cp437_utf8(static_cast<unsigned char>(c))).code == cp) return c;
    }
    return -1;
}
