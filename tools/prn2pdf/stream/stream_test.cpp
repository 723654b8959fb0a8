// The pages that streams print: pitch, spacing, styles, the head's and the
// paper's movement, and commands that are consumed without a mark.
#include "prn2pdf/stream/stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prn2pdf {
namespace {

using namespace std::literals;

Document printed(std::string_view stream, const Paper& paper = kLetter) {
    return print_stream(stream, paper, Charset::cp437);
}

// The characters of a page, each line of them ending in "|".
std::string text_of(const Page& page) {
    std::string text;
    int y = page.glyphs.empty() ? 0 : page.glyphs.front().y;
    for (const Glyph& g : page.glyphs) {
        if (g.y != y) text += "|";
        y = g.y;
        text += g.text;
    }
    return text + "|";
}

std::vector<std::string> texts(const Document& doc) {
    std::vector<std::string> pages;
    for (const Page& page : doc.pages) pages.push_back(text_of(page));
    return pages;
}

const Glyph& only_glyph(const Document& doc) {
    static const Glyph none{"(none)"};
    if (doc.pages.size() != 1 || doc.pages[0].glyphs.size() != 1) {
        ADD_FAILURE() << "not one glyph on one page";
        return none;
    }
    return doc.pages[0].glyphs[0];
}

struct Case {
    std::string_view stream;   // then "AB"
    int width;                 // of a cell, in 1/120 in
};

TEST(PrintStream, PitchAndWidthFromTheStream) {
    const Case cases[] = {
        {""sv, 12},                     // 10 cpi
        {"\x0f"sv, 7},                  // SI: 17.14 cpi
        {"\x1b\x0f"sv, 7},              // ESC SI
        {"\x0f\x12"sv, 12},             // DC2 cancels condensed
        {"\x1bM"sv, 10},                // elite, 12 cpi
        {"\x1bM\x1bP"sv, 12},           // pica
        {"\x1bM\x0f"sv, 6},             // elite condensed, 20 cpi
        {"\x1bW\x01"sv, 24},            // double width
        {"\x1bW1"sv, 24},
        {"\x1bW\x01\x1bW\x00"sv, 12},
        {"\x0f\x1bW\x01"sv, 14},
        {"\x0e"sv, 24},                 // SO: double width for the line
        {"\x1b\x0e"sv, 24},
        {"\x0e\x14"sv, 12},             // DC4 ends it
        {"\x0e\x1bW\x00"sv, 12},
        {"\x0e\r"sv, 12},               // so does the end of the line
        {"\x0e\n"sv, 12},
        {"\x1b!\x04"sv, 7},             // master select: condensed
        {"\x1b!\x21"sv, 20},            // elite and double width
        {"\x0f\x1bM\x1bW\x01\x1b@"sv, 12},   // ESC @ resets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.stream)));
        Document doc = printed(std::string(c.stream) + "AB");
        ASSERT_EQ(doc.pages.size(), 1u);
        const std::vector<Glyph>& glyphs = doc.pages[0].glyphs;
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[0].width, c.width);
        EXPECT_EQ(glyphs[1].x, glyphs[0].x + c.width);
    }
}

TEST(PrintStream, LineSpacingFromTheStream) {
    const Case cases[] = {
        {""sv, 36},                 // 1/6 in
        {"\x1b" "0"sv, 27},         // 1/8 in
        {"\x1b" "0\x1b" "2"sv, 36},
        {"\x1b" "1"sv, 21},         // 7/72 in
        {"\x1b" "3\x32"sv, 50},     // n/216 in
        {"\x1b" "A\x0c"sv, 36},     // n/72 in
        {"\x1b" "0\x1b@"sv, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.stream)));
        Document doc = printed(std::string(c.stream) + "A\nB");
        ASSERT_EQ(doc.pages.size(), 1u);
        const std::vector<Glyph>& glyphs = doc.pages[0].glyphs;
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[1].y - glyphs[0].y, c.width);
        EXPECT_EQ(glyphs[0].height, c.width);   // glyphs fill their line
        EXPECT_EQ(glyphs[1].x, 0);              // line feed returns the head
    }
}

TEST(PrintStream, StylesFromTheStream) {
    struct StyleCase {
        std::string_view stream;
        uint8_t style;
    };
    const StyleCase cases[] = {
        {""sv, 0},
        {"\x1b" "E"sv, kBold},
        {"\x1b" "E\x1b" "F"sv, 0},
        {"\x1bG"sv, kBold},   // double strike
        {"\x1bG\x1bH"sv, 0},
        {"\x1b-\x01"sv, kUnderline},
        {"\x1b-1\x1b-0"sv, 0},
        {"\x1b-\x07"sv, 0},   // neither on nor off
        {"\x1b" "4"sv, kItalic},
        {"\x1b" "4\x1b" "5"sv, 0},
        {"\x1b!\xc8"sv, kBold | kItalic | kUnderline},
        {"\x1b" "E\x1b-\x01\x1b@"sv, 0},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.stream)));
        EXPECT_EQ(only_glyph(printed(std::string(c.stream) + "A")).style, c.style);
    }
}

TEST(PrintStream, HeadMovesBackAndToTabStops) {
    Document doc = printed("AB\rC\bD\b\b\bE\tF\t\tG"sv);
    ASSERT_EQ(doc.pages.size(), 1u);
    std::vector<std::pair<std::string, int>> placed;
    for (const Glyph& g : doc.pages[0].glyphs) placed.emplace_back(g.text, g.x / 12);
    std::vector<std::pair<std::string, int>> expected = {
        {"A", 0}, {"B", 1}, {"C", 0}, {"D", 0}, {"E", 0}, {"F", 8}, {"G", 24}};
    EXPECT_EQ(placed, expected);
    // Stops count the columns of the pitch in force; none past the line.
    Document condensed = printed("\x0f\tA"sv);
    EXPECT_EQ(only_glyph(condensed).x, 8 * 7);
    Document last = printed(std::string(79, ' ') + "\tA");
    EXPECT_EQ(only_glyph(last).x, 79 * 12);
}

TEST(PrintStream, LinePastThePrintableWidthGoesOnInTheNextLine) {
    struct WrapCase {
        std::string_view mode;
        size_t fits;   // characters in 8 inches
    };
    for (WrapCase c : {WrapCase{""sv, 80}, {"\x1bM"sv, 96}, {"\x0f"sv, 137}, {"\x1bW\x01"sv, 40}}) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.mode)));
        Document doc = printed(std::string(c.mode) + std::string(c.fits, 'x') + "y");
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(text_of(doc.pages[0]), std::string(c.fits, 'x') + "|y|");
        const Glyph& y = doc.pages[0].glyphs.back();
        EXPECT_EQ(y.x, 0);
        EXPECT_EQ(y.y, 36);
    }
    // The line that SO made wide ends there, and with it the double width.
    Document one_line = printed("\x0e" + std::string(41, 'x'));
    EXPECT_EQ(one_line.pages[0].glyphs.back().width, 12);
}

TEST(PrintStream, FormFeedStartsAPageAndNoPageIsEmpty) {
    EXPECT_EQ(texts(printed("one\fTWO\nthree\f"sv)), (std::vector<std::string>{"one|", "TWO|three|"}));
    EXPECT_EQ(texts(printed("\f\fone\f\f\ftwo\f\f"sv)), (std::vector<std::string>{"one|", "two|"}));
    // A form feed returns the head to the top left.
    const Glyph top = only_glyph(printed("\n\n   \fA"sv));
    EXPECT_EQ(std::pair(top.x, top.y), std::pair(0, 0));
    for (std::string_view nothing : {""sv, "\f"sv, "\x1b@\x0f\x1b" "0\r\n\f\x1b@"sv, "   \n  \t \f"sv}) {
        EXPECT_TRUE(printed(nothing).pages.empty()) << testing::PrintToString(std::string(nothing));
    }
    // An underlined blank is a mark.
    EXPECT_EQ(printed("\x1b-\x01 "sv).pages.size(), 1u);
}

// The tops of the glyphs, page by page.
std::vector<std::vector<int>> line_tops(const Document& doc) {
    std::vector<std::vector<int>> tops;
    for (const Page& page : doc.pages) {
        tops.emplace_back();
        for (const Glyph& g : page.glyphs) tops.back().push_back(g.y);
    }
    return tops;
}

// n lines of one character.
std::string lines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "L\n";
    return s;
}

TEST(PrintStream, TextPastTheFormGoesOnToTheNextPage) {
    // Letter: 64 lines at 6 lpi below the top margin, 10.75 in; A4 68.
    Document letter = printed(lines(65));
    ASSERT_EQ(letter.pages.size(), 2u);
    EXPECT_EQ(letter.pages[0].glyphs.size(), 64u);
    EXPECT_EQ(line_tops(letter)[1], std::vector<int>{0});
    Document a4 = printed(lines(69), kA4);
    ASSERT_EQ(a4.pages.size(), 2u);
    EXPECT_EQ(a4.pages[0].glyphs.size(), 68u);
    // ESC C n: n lines of the spacing in force; the rest on the next page.
    Document forty = printed("\x1b" "0\x1b" "C\x28" + lines(41));
    ASSERT_EQ(forty.pages.size(), 2u);
    EXPECT_EQ(forty.pages[0].glyphs.size(), 40u);
    // ESC C NUL n: n inches, counted from the line where it came.
    Document inches = printed(lines(3) + "\x1b" "C\x00\x01"s + lines(8));
    EXPECT_EQ(line_tops(inches), (std::vector<std::vector<int>>{{0, 36, 72, 108, 144, 180, 216, 252, 288}, {0, 36}}));
    // Lines that do not divide the form: the paper runs on as continuous
    // paper does, into the next form.
    Document uneven = printed("\x1b" "C\x00\x01\x1b" "3\x64"s + lines(4));
    EXPECT_EQ(line_tops(uneven), (std::vector<std::vector<int>>{{0, 100, 200}, {84}}));
    // No page length of nothing.
    EXPECT_EQ(printed("\x1b" "3\x00\x1b" "C\x05\x1b" "2"s + lines(6)).pages.size(), 1u);
}

TEST(PrintStream, CommandsAndTheirDataPrintNothing) {
    const std::string_view commands[] = {
        "\x1bK\x03\x00" "abc"sv, "\x1bL\x01\x00" "a"sv, "\x1bY\x00\x00"sv, "\x1bZ\x02\x00" "ab"sv,
        "\x1b*\x05\x02\x00" "ab"sv, "\x1b^\x00\x01\x00" "ab"sv,
        "\x1b" "D\x08\x10\x00"sv, "\x1b" "B\x05\x0a\x00"sv, "\x1b" "b\x01\x05\x00"sv,
        "\x1b&\x00" "AB"sv "aaaaaaaaaaaabbbbbbbbbbbb"sv, "\x1b&\x00" "BA"sv, "\x1b:\x00\x00\x00"sv,
        "\x1b$\x10\x00"sv, "\x1b\\\x10\x00"sv, "\x1bQ\x28"sv, "\x1bl\x05"sv, "\x1bJ\x40"sv, "\x1bx\x01"sv,
        "\x1bR\x01"sv, "\x1b%\x01"sv, "\x1b?K\x01"sv, "\x1b" "C\x00\x0b"sv,
        "\x00"sv, "\x07"sv, "\x0b"sv, "\x11"sv, "\x13"sv, "\x18"sv, "\x7f"sv,
    };
    for (std::string_view command : commands) {
        SCOPED_TRACE(testing::PrintToString(std::string(command)));
        Document doc = printed(std::string(command) + "X");
        const Glyph& x = only_glyph(doc);
        EXPECT_EQ(x.text, "X");
        EXPECT_EQ(std::pair(x.x, x.y), std::pair(0, 0));
        EXPECT_TRUE(doc.unknown.empty());
    }
}

TEST(PrintStream, CommandCutShortByTheEndPrintsNothing) {
    for (std::string_view cut : {"\x1b"sv, "\x1bK"sv, "\x1bK\x10\x00" "abc"sv, "\x1b" "D\x08"sv, "\x1b&\x00\x00\xff" "a"sv,
                                 "\x1b" "C"sv, "\x1b" "C\x00"sv, "\x1b" "3"sv}) {
        Document doc = printed(cut);
        EXPECT_TRUE(doc.pages.empty() && doc.unknown.empty()) << testing::PrintToString(std::string(cut));
    }
}

TEST(PrintStream, UnknownCommandSkipsItsByteAndIsNamedOnceWithItsOffset) {
    Document doc = printed("\x1bzq\x1b(A\x1bzq"sv);
    EXPECT_EQ(texts(doc), std::vector<std::string>{"qAq|"});
    ASSERT_EQ(doc.unknown.size(), 2u);
    EXPECT_EQ(std::pair(doc.unknown[0].command, doc.unknown[0].offset), std::pair(uint8_t{'z'}, size_t{0}));
    EXPECT_EQ(std::pair(doc.unknown[1].command, doc.unknown[1].offset), std::pair(uint8_t{'('}, size_t{3}));
}

}  // namespace
}  // namespace prn2pdf
