// The pages that streams print: pitch, spacing, styles, the head's and the
// paper's movement, and commands that are consumed without a mark.
#include "prn2pdf/stream/stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/escp.h"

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
    std::string stream;   // then "AB"
    int width;            // of a cell, in 1/120 in
};

TEST(PrintStream, PitchAndWidthFromTheStream) {
    const Case cases[] = {
        {"", 12},                    // 10 cpi
        {"\x0f", 7},                 // SI: 17.14 cpi
        {esc("\x0f"), 7},            // ESC SI
        {"\x0f\x12", 12},            // DC2 cancels condensed
        {esc("M"), 10},              // elite, 12 cpi
        {esc("M") + esc("P"), 12},   // pica
        {esc("M") + "\x0f", 6},      // elite condensed, 20 cpi
        {esc("W\x01"), 24},          // double width
        {esc("W1"), 24},
        {esc("W\x01") + esc("W\x00"sv), 12},
        {esc("W\x01") + "\x0f", 14},
        {"\x0e", 24},   // SO: double width for the line
        {esc("\x0e"), 24},
        {"\x0e\x14", 12},   // DC4 ends it
        {"\x0e"s + esc("W\x00"sv), 12},
        {"\x0e\r", 12},   // so does the end of the line
        {"\x0e\n", 12},
        {esc("!\x04"), 7},                                   // master select: condensed
        {esc("!\x21"), 20},                                  // elite and double width
        {esc("M") + "\x0f" + esc("W\x01") + esc("@"), 12},   // ESC @ resets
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
        {"", 36},         // 1/6 in
        {esc("0"), 27},   // 1/8 in
        {esc("0") + esc("2"), 36},
        {esc("1"), 21},       // 7/72 in
        {esc("3\x32"), 50},   // n/216 in
        {esc("A\x0c"), 36},   // n/72 in
        {esc("0") + esc("@"), 36},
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
        std::string stream;
        uint8_t style;
    };
    const StyleCase cases[] = {
        {"", 0},
        {esc("E"), kBold},
        {esc("E") + esc("F"), 0},
        {esc("G"), kBold},   // double strike
        {esc("G") + esc("H"), 0},
        {esc("-\x01"), kUnderline},
        {esc("-1") + esc("-0"), 0},
        {esc("-\x07"), 0},   // neither on nor off
        {esc("4"), kItalic},
        {esc("4") + esc("5"), 0},
        {esc("!\xc8"), kBold | kItalic | kUnderline},
        {esc("E") + esc("-\x01") + esc("@"), 0},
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
    std::vector<std::pair<std::string, int>> expected = {{"A", 0}, {"B", 1}, {"C", 0}, {"D", 0},
                                                         {"E", 0}, {"F", 8}, {"G", 24}};
    EXPECT_EQ(placed, expected);
    // Stops count the columns of the pitch in force; none past the line.
    Document condensed = printed("\x0f\tA"sv);
    EXPECT_EQ(only_glyph(condensed).x, 8 * 7);
    Document last = printed(std::string(79, ' ') + "\tA");
    EXPECT_EQ(only_glyph(last).x, 79 * 12);
}

TEST(PrintStream, LinePastThePrintableWidthGoesOnInTheNextLine) {
    struct WrapCase {
        std::string mode;
        size_t fits;   // characters in 8 inches
    };
    for (const WrapCase& c : {WrapCase{"", 80}, {esc("M"), 96}, {"\x0f", 137}, {esc("W\x01"), 40}}) {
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
    for (const std::string& nothing :
         {""s, "\f"s, esc("@") + "\x0f" + esc("0") + "\r\n\f" + esc("@"), "   \n  \t \f"s}) {
        EXPECT_TRUE(printed(nothing).pages.empty()) << testing::PrintToString(std::string(nothing));
    }
    // An underlined blank is a mark.
    EXPECT_EQ(printed(esc("-\x01") + " ").pages.size(), 1u);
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
    Document forty = printed(esc("0") + esc("C\x28") + lines(41));
    ASSERT_EQ(forty.pages.size(), 2u);
    EXPECT_EQ(forty.pages[0].glyphs.size(), 40u);
    // ESC C NUL n: n inches, counted from the line where it came.
    Document inches = printed(lines(3) + esc("C\x00\x01"sv) + lines(8));
    EXPECT_EQ(line_tops(inches), (std::vector<std::vector<int>>{{0, 36, 72, 108, 144, 180, 216, 252, 288}, {0, 36}}));
    // Lines that do not divide the form: the paper runs on as continuous
    // paper does, into the next form.
    Document uneven = printed(esc("C\x00\x01"sv) + esc("3\x64") + lines(4));
    EXPECT_EQ(line_tops(uneven), (std::vector<std::vector<int>>{{0, 100, 200}, {84}}));
    // No page length of nothing.
    EXPECT_EQ(printed(esc("3\x00"sv) + esc("C\x05") + esc("2") + lines(6)).pages.size(), 1u);
}

TEST(PrintStream, CommandsAndTheirDataPrintNothing) {
    const std::string commands[] = {
        esc("K\x03\x00xyz"sv),
        esc("L\x01\x00z"sv),
        esc("Y\x00\x00"sv),
        esc("Z\x02\x00yz"sv),
        esc("*\x05\x02\x00yz"sv),
        esc("^\x00\x01\x00yz"sv),
        esc("D\x08\x10\x00"sv),
        esc("B\x05\x0a\x00"sv),
        esc("b\x01\x05\x00"sv),
        esc("&\x00HI"sv) + std::string(24, 'z'),
        esc("&\x00IH"sv),
        esc(":\x00\x00\x00"sv),
        esc("$\x10\x00"sv),
        esc("\\\x10\x00"sv),
        esc("Q\x28"),
        esc("l\x05"),
        esc("J\x40"),
        esc("x\x01"),
        esc("R\x01"),
        esc("%\x01"),
        esc("?K\x01"),
        esc("C\x00\x0b"sv),
        "\x00"s,
        "\x07",
        "\x0b",
        "\x11",
        "\x13",
        "\x18",
        "\x7f",
    };
    for (const std::string& command : commands) {
        SCOPED_TRACE(testing::PrintToString(std::string(command)));
        Document doc = printed(std::string(command) + "X");
        const Glyph& x = only_glyph(doc);
        EXPECT_EQ(x.text, "X");
        EXPECT_EQ(std::pair(x.x, x.y), std::pair(0, 0));
        EXPECT_TRUE(doc.unknown.empty());
    }
}

TEST(PrintStream, CommandCutShortByTheEndPrintsNothing) {
    for (const std::string& cut : {esc(""), esc("K"), esc("K\x10\x00xyz"sv), esc("D\x08"), esc("&\x00\x00\xffz"sv),
                                   esc("C"), esc("C\x00"sv), esc("3")}) {
        Document doc = printed(cut);
        EXPECT_TRUE(doc.pages.empty() && doc.unknown.empty()) << testing::PrintToString(std::string(cut));
    }
}

TEST(PrintStream, UnknownCommandSkipsItsByteAndIsNamedOnceWithItsOffset) {
    Document doc = printed(esc("zq") + esc("(A") + esc("zq"));
    EXPECT_EQ(texts(doc), std::vector<std::string>{"qAq|"});
    ASSERT_EQ(doc.unknown.size(), 2u);
    EXPECT_EQ(std::pair(doc.unknown[0].command, doc.unknown[0].offset), std::pair(uint8_t{'z'}, size_t{0}));
    EXPECT_EQ(std::pair(doc.unknown[1].command, doc.unknown[1].offset), std::pair(uint8_t{'('}, size_t{3}));
}

}   // namespace
}   // namespace prn2pdf
