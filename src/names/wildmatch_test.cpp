#include "names/wildmatch.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* pattern;
    const char* text;
    int expected;
};

const MatchCase kCases[] = {
    // absent pattern or text never matches
    {nullptr, "ABC", 0},
    {"*", nullptr, 0},
    {nullptr, nullptr, 0},
    // '*' alone takes every present text
    {"*", "", 1},
    {"*", "ANYTHING", 1},
    // leading star: the rest is a literal substring
    {"*ABC", "XABCY", 1},
    {"*ABC", "ABC", 1},
    {"*ABC", "ZZABC", 1},
    {"*ABC", "AB", 0},
    {"*ABC", "", 0},
    {"*ABC", "xabcy", 1},
    {"*A?", "XA?Y", 1},
    {"*A?", "AB", 0},
    {"*A*", "BA*", 1},
    {"*A*", "BAC", 0},
    {"**", "X*", 1},
    {"**", "XY", 0},
    // star later in the pattern ends the walk
    {"AB*", "AB", 1},
    {"AB*", "ABXYZ", 1},
    {"AB*", "AXB", 0},
    {"A*Z", "ABC", 1},
    {"A*Z", "B", 0},
    // '?' takes one character or stays at the text's end
    {"AB?", "AB", 1},
    {"AB?", "ABC", 1},
    {"AB?", "ABCD", 0},
    {"A?C", "AC", 0},
    {"A?C", "ABC", 1},
    {"AB??", "AB", 1},
    {"AB??", "ABC", 1},
    {"AB??", "ABCD", 1},
    {"AB??", "ABCDE", 0},
    {"?", "", 1},
    // plain patterns: identical upper-cased text only
    {"ABC", "ABC", 1},
    {"ABC", "abc", 1},
    {"ABC", "ABCD", 0},
    {"ABC", "AB", 0},
    {"", "", 1},
    {"", "A", 0},
    // pattern letters are never upper-cased
    {"abc", "abc", 0},
    {"abc", "ABC", 0},
    {"*abc", "abc", 0},
    // characters above 7Fh compare as they are
    {"\x81X", "\x81x", 1},
};

TEST(WildmatchTest, MatchesAsTabled) {
    for (const MatchCase& c : kCases) {
        EXPECT_EQ(wildmatch(c.pattern, c.text), c.expected)
            << "pattern " << (c.pattern ? c.pattern : "(none)") << ", text " << (c.text ? c.text : "(none)");
    }
}

}   // namespace
