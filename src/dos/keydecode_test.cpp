/*
 * Feeds terminal byte strings to the key decoder and compares the DOS key bytes that come out.
 * Most cases run through decode_all, which calls decode_key with `complete` true until the input
 * is used up; the waiting case calls it directly with false. Passing a Charmap takes the eight-bit
 * path, and nullptr takes the UTF-8 one.
 */
#include "dos/keydecode.h"

#include <gtest/gtest.h>

namespace {

// Decodes a whole byte string as one burst of typing.
std::string decode_all(const std::string& bytes, int erase = 0x7f, const Charmap* eightbit = nullptr) {
    std::string rest = bytes, keys;
    // Ends only because a complete, non-empty input gives up at least one byte per call; a return
    // of 0 would repeat forever.
    while (!rest.empty()) {
        size_t used = decode_key(rest, true, erase, eightbit, keys);
        rest.erase(0, used);
    }
    return keys;
}

// Built by count, since a "\0" literal would convert to an empty string.
std::string ext(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

// `keys` is a std::string because an extended key starts with a NUL, where a C string would end.
struct KeyCase {
    const char* bytes;
    std::string keys;
};

TEST(KeyDecode, TerminalSequencesBecomeDosKeys) {
    // Some literals are split because a hex escape would swallow a following b as another digit.
    // Function keys skip numbers: 17 gives 3Bh + 5 + 0 = 40h, and 21 gives 44h.
    const KeyCase cases[] = {
        {"a", "a"},
        {"\x7f", "\b"},
        {"\r", "\r"},
        {"\n", "\r"},
        {"\x1b", "\x1b"},
        {"\x1b[A", ext(0x48)},
        {"\x1bOB", ext(0x50)},
        {"\x1b[C", ext(0x4d)},
        {"\x1b[D", ext(0x4b)},
        {"\x1b[H", ext(0x47)},
        {"\x1b[1~", ext(0x47)},
        {"\x1b[7~", ext(0x47)},
        {"\x1bOF", ext(0x4f)},
        {"\x1b[4~", ext(0x4f)},
        {"\x1b[5~", ext(0x49)},
        {"\x1b[6~", ext(0x51)},
        {"\x1b[2~", ext(0x52)},
        {"\x1b[3~", ext(0x53)},
        {"\x1bOP", ext(0x3b)},
        {"\x1bOS", ext(0x3e)},
        {"\x1b[11~", ext(0x3b)},
        {"\x1b[15~", ext(0x3f)},
        {"\x1b[17~", ext(0x40)},
        {"\x1b[21~", ext(0x44)},
        {"\x1b[1;5A", ext(0x48)},
        {"\x1b"
         "b",
         ext(0x30)},
        {"\x1b"
         "B",
         ext(0x30)},
        {"\x1bq", ext(0x10)},
        {"\x1bm", ext(0x32)},
        {"\x1bO", ext(0x18)},
        {"\x1b[[A", ext(0x3b)},   // the Linux console's F1 to F5
        {"\x1b[[B", ext(0x3c)},
        {"\x1b[[E", ext(0x3f)},
        {"\x1bO5Q", ext(0x3c)},
        {"\x1b[99~x", "x"},   // unknown sequences go whole
        {"\x1b[[Zx", "x"},
        {"\x1b[1;2Xx", "x"},
        {"\x1b[?1;2cx", "x"},
        {"\x1bO5zx", "x"},
        {"\x1b[4294967299~x", "x"},   // no key's number, even cut to 32 bits
        {"\x1b[99999999999999999999999999999999999999999~x", "x"},
        {"\x1b[0003~", ext(0x53)},
        {"\x1b[1\x1b[A", ext(0x48)},   // broken off: the next key stays
        {"\x1bO\r", ext(0x18) + "\r"},
        {"\xc3\xa9", "\x82"},
        {"\xe2\x94\x80", "\xc4"},
        {"\xe2\x82\xac", ""},
        {"\xe9"
         "ab",
         "ab"},   // not UTF-8: the lone byte goes, the keys stay
        {"\xe2\x94"
         "x",
         "x"},
    };
    for (const auto& c : cases) {
        // Steps over a leading ESC so that a failure message does not send the sequence to the
        // terminal.
        EXPECT_EQ(decode_all(c.bytes), c.keys) << "bytes: " << c.bytes + (c.bytes[0] == 0x1b);
    }
}

// A Latin-1 letter arrives as the PC character of that letter; a byte of
// a character the PC set lacks, or any in the C locale, gives no key.
TEST(KeyDecode, OutsideUtf8TypedBytesArriveAsThePcCharacterOfTheirLetter) {
    Charmap latin1 = charmap_make("ISO-8859-1");
    EXPECT_EQ(decode_all("\xe9t\xc9", 0x7f, &latin1), "\x82t\x90");
    EXPECT_EQ(decode_all("a\xa4\xdf", 0x7f, &latin1), "a\xe1");
    Charmap ascii = charmap_make("ANSI_X3.4-1968");
    // C3h A9h would be one letter in UTF-8, but with a map each byte is looked up alone and
    // dropped.
    EXPECT_EQ(decode_all("\xe9t\xc3\xa9", 0x7f, &ascii), "t");
}

TEST(KeyDecode, TerminalEraseCharacterIsBackspace) {
    EXPECT_EQ(decode_all("\x08"), "\b");
    EXPECT_EQ(decode_all("\x15", 0x15), "\b");
}

// The explicit length keeps the NUL in the input.
TEST(KeyDecode, NulByteIsCtrlAtSoTheNextKeyStaysAKey) { EXPECT_EQ(decode_all(std::string("\0b", 2)), ext(0x03) + "b"); }

TEST(KeyDecode, IncompleteSequenceWaitsForMore) {
    std::string keys;
    EXPECT_EQ(decode_key("\x1b", false, 0x7f, nullptr, keys), 0u);
    EXPECT_EQ(decode_key("\x1b[1", false, 0x7f, nullptr, keys), 0u);
    EXPECT_EQ(decode_key("\xe2\x94", false, 0x7f, nullptr, keys), 0u);
    EXPECT_EQ(decode_key("\x1bO", false, 0x7f, nullptr, keys), 0u);
    EXPECT_EQ(decode_key("\x1b[[", false, 0x7f, nullptr, keys), 0u);
    EXPECT_EQ(decode_key("\x1bO5", false, 0x7f, nullptr, keys), 0u);
    // Waiting must add nothing, or the key would come twice when decoding is retried with more
    // bytes.
    EXPECT_TRUE(keys.empty());
}

TEST(KeyDecode, LetterScanCodesFollowKeyboardRows) {
    EXPECT_EQ(letter_scancode('Q'), 0x10);
    // P is at index 9 of the row starting at 10h, hence 19h.
    EXPECT_EQ(letter_scancode('p'), 0x19);
    EXPECT_EQ(letter_scancode('A'), 0x1e);
    EXPECT_EQ(letter_scancode('L'), 0x26);
    EXPECT_EQ(letter_scancode('Z'), 0x2c);
    EXPECT_EQ(letter_scancode('M'), 0x32);
    EXPECT_EQ(letter_scancode('1'), 0);
}

}   // namespace
