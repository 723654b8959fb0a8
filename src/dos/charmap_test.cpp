/*
 * Checks the maps charmap_make builds, for a set with accented letters and for sets that leave
 * only ASCII.
 */
#include "dos/charmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 0xb0 and 0xdb lie just outside the box-drawing run 0xb3 to 0xda, so they become "?" and not "+".
TEST(Charmap, Latin1ShowsWhatItHasAsItselfBoxesAsLinesAndTheRestAsQuestionMarks) {
    Charmap map = charmap_make("ISO-8859-1");
    struct Case {
        unsigned char pc;
        const char* shown;
    } cases[] = {
        {'A', "A"},     {0x00, " "},    {0x90, "\xc9"}, {0x82, "\xe9"}, {0xe1, "\xdf"},   // A, NUL, É, é, ß
        {0x9b, "\xa2"}, {0x14, "\xb6"},                                                   // ¢ and the glyph ¶
        {0xc4, "-"},    {0xcd, "-"},    {0xb3, "|"},    {0xba, "|"},    {0xda, "+"},    {0xd9, "+"},
        {0xc5, "+"},    {0xb0, "?"},    {0xdb, "?"},    {0x1b, "?"},    {0x7f, "?"},    {0xe0, "?"},   // ░ █ ← ⌂ α
    };
    for (const Case& c : cases) EXPECT_EQ(map.shown[c.pc], c.shown) << int(c.pc);
}

// An unknown name makes iconv_open fail, and the map then falls back to the same ASCII forms.
TEST(Charmap, TheCLocaleGetsOnlyAsciiAndNoControlCode) {
    for (const char* codeset : {"ANSI_X3.4-1968", "NO-SUCH-CODESET"}) {
        Charmap map = charmap_make(codeset);
        for (int c = 0; c < 256; ++c) {
            const std::string& shown = map.shown[static_cast<size_t>(c)];
            ASSERT_EQ(shown.size(), 1u) << codeset << " " << c;
            EXPECT_GE(shown[0], 0x20) << codeset << " " << c;
            EXPECT_LT(shown[0], 0x7f) << codeset << " " << c;
        }
        EXPECT_EQ(map.shown[0x90], "?");
        EXPECT_EQ(map.shown[0xbf], "+");
        // No character is shown as a byte of 0x80 or above, so the typed table keeps its initial
        // -1.
        for (int b = 0x80; b < 0x100; ++b) EXPECT_EQ(map.typed[static_cast<size_t>(b)], -1) << b;
    }
}

}   // namespace
