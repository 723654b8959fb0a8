/*
 * Checks the numeric keys against strcmp itself, so the expected order is computed for each pair
 * and not written down.
 */
#include "select/textkey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// strcmp promises only the sign of its result, so both sides are reduced to -1, 0 or 1.
int sign(int value) { return (value > 0) - (value < 0); }

// Volume names as the catalogue holds them, and damaged ones: each pair
// compares as strcmp compares it.
TEST(TextKey, VolumesCompareAsStrcmp) {
    // "ABCDEFGH" against "ABCDEFGHI" crosses from head to tail, "\xe9" needs unsigned comparison,
    // and "AB\0CD" must stop at its zero and equal "AB".
    const char* const pairs[][2] = {
        {"VOLUMENAME1", "VOLUMENAME2"}, {"VOLUMENAME ", "VOLUMENAME1"},    {"WORK       ", "WORK       "},
        {"ABCDEFGH", "ABCDEFGHI"},      {"ABCDEFG", "ABCDEFGH"},           {"", "A"},
        {"?", "A          "},           {"\xe9TE        ", "ZETA       "}, {"AB\0CD", "AB"},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::string(a) + " / " + b);
        int expected = sign(std::strcmp(a, b));
        EXPECT_EQ(comparevolumes(volumekey(a), volumekey(b)), expected);
        // Swapping the arguments must turn the sign round, and equal names must stay at 0.
        EXPECT_EQ(comparevolumes(volumekey(b), volumekey(a)), -expected);
    }
}

TEST(TextKey, NamesCompareAsStrcmpUpToTheirLength) {
    const char* const pairs[][2] = {{"F00001", "F00002"}, {"A", "AB"}, {"ZZZZZZZZ", "ZZZZZZZY"}, {"\x80", "z"}};
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::string(a) + " / " + b);
        uint64_t x = textkey(a, 8), y = textkey(b, 8);
        EXPECT_EQ((x > y) - (x < y), sign(std::strcmp(a, b)));
    }
}

}   // namespace
