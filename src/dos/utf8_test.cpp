/*
 * Checks the decoder against a table of whole, unfinished and broken sequences, then the encoder
 * at both ends of each sequence length, with its bytes decoded again, and last the encoder's
 * answer to values that are no character. The expected bytes are written out in the tables, so the
 * encoder and the decoder are not merely measured against each other.
 */
#include "dos/utf8.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    std::string_view bytes;
    Utf8Status status;
    char32_t code;
    // For a broken sequence, the bytes before the one that does not fit, but at least one: E2 94
    // followed by x gives 2, which leaves x to be read by itself.
    size_t length;
};

TEST(Utf8, DecodesOneCharacterAndTellsBrokenFromUnfinished) {
    using enum Utf8Status;
    const DecodeCase cases[] = {
        {"A", ok, 'A', 1},
        {"\xc3\xa9z", ok, 0xe9, 2},   // the first character only
        {"\xe2\x94\x80", ok, 0x2500, 3},
        {"\xef\xbf\xbd", ok, 0xfffd, 3},
        {"\xf0\x9f\x98\x80", ok, 0x1f600, 4},
        {"\xf4\x8f\xbf\xbf", ok, 0x10ffff, 4},
        {"", incomplete, 0, 0},
        {"\xe2\x94", incomplete, 0, 2},
        {"\xf0\x9f\x98", incomplete, 0, 3},
        {"\x80", invalid, 0, 1},       // a continuation byte by itself
        {"\xc0\x80", invalid, 0, 1},   // overlong forms
        {"\xc1\xbf", invalid, 0, 1},
        {"\xe0\x9f\xbf", invalid, 0, 1},
        {"\xf0\x8f\xbf\xbf", invalid, 0, 1},
        {"\xed\xa0\x80", invalid, 0, 1},       // a surrogate
        {"\xf4\x90\x80\x80", invalid, 0, 1},   // above U+10FFFF
        {"\xf5\x80\x80\x80", invalid, 0, 1},
        {"\xe9xy", invalid, 0, 1},   // broken off: the bytes after it are left
        {"\xe2\x94x", invalid, 0, 2},
        {"\xf0\x9f\x98x", invalid, 0, 3},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        Utf8Char got = utf8_decode(c.bytes);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.code, c.code);
        EXPECT_EQ(got.length, c.length);
    }
}

TEST(Utf8, EncodesEveryLengthAndReadsItBack) {
    const std::pair<char32_t, std::string_view> cases[] = {
        {0, std::string_view("\0", 1)},
        {0x7f, "\x7f"},
        {0x80, "\xc2\x80"},
        {0x7ff, "\xdf\xbf"},
        {0x800, "\xe0\xa0\x80"},
        {0xffff, "\xef\xbf\xbf"},
        {0x10000, "\xf0\x90\x80\x80"},
        {0x10ffff, "\xf4\x8f\xbf\xbf"},
    };
    for (const auto& [code, bytes] : cases) {
        // Starts with a byte in place, so that the test fails if utf8_append overwrites the string
        // instead of adding to it.
        std::string out = "x";
        utf8_append(out, code);
        std::string want = "x";
        want += bytes;
        EXPECT_EQ(out, want) << std::hex << static_cast<uint32_t>(code);
        Utf8Char back = utf8_decode(bytes);
        EXPECT_EQ(back.status, Utf8Status::ok);
        EXPECT_EQ(back.code, code);
        EXPECT_EQ(back.length, bytes.size());
    }
}

TEST(Utf8, WritesWhatIsNoCharacterAsTheReplacement) {
    // The first and last of the high and of the low surrogates, then the first value above
    // U+10FFFF.
    for (char32_t code : {0xd800u, 0xdbffu, 0xdc00u, 0xdfffu, 0x110000u}) {
        std::string out;
        utf8_append(out, code);
        EXPECT_EQ(out, "\xef\xbf\xbd") << std::hex << static_cast<uint32_t>(code);
    }
}

}   // namespace
