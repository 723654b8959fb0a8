// The pages that streams print: pitch, spacing, styles, the head's and the
// paper's movement, and commands that are consumed without a mark.
#include "prn2pdf/stream/stream.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dos/utf8.h"
#include "testsupport/escp.h"

namespace prn2pdf {
namespace {

using namespace std::literals;

// What a stream printed, every sheet kept.
struct Printout {
    std::vector<Page> pages;
    std::vector<UnknownCommand> unknown;
};

Printout printed(std::string_view stream, const Paper& paper = kLetter) {
    Printout out;
    Printed printed = print_stream(stream, paper, Charset::cp437, [&](const Page& page) { out.pages.push_back(page); });
    EXPECT_EQ(printed.pages, out.pages.size());
    out.unknown = printed.unknown;
    return out;
}

// A character of a run in its cell.
struct Glyph {
    std::string text;
    int x = 0, y = 0, width = 0;
    uint8_t style = 0;
};

// The runs of a page cut into their cells, blanks within a run left out.
std::vector<Glyph> glyphs_of(const Page& page) {
    std::vector<Glyph> glyphs;
    for (const Run& run : page.runs) {
        std::string_view text = run.text;
        EXPECT_GT(run.cells, 0);
        for (int i = 0; i < run.cells; ++i) {
            size_t length = utf8_decode(text).length;
            if (text.substr(0, length) != " " || (run.style & kUnderline)) {
                glyphs.push_back(
                    Glyph{std::string(text.substr(0, length)), run.x + i * run.cell, run.y, run.cell, run.style});
            }
            text.remove_prefix(length);
        }
        EXPECT_TRUE(text.empty()) << "cells and characters of " << run.text;
    }
    return glyphs;
}

// The characters of a page, each line of them ending in "|".
std::string text_of(const Page& page) {
    std::string text;
    std::vector<Glyph> glyphs = glyphs_of(page);
    int y = glyphs.empty() ? 0 : glyphs.front().y;
    for (const Glyph& g : glyphs) {
        if (g.y != y) text += "|";
        y = g.y;
        text += g.text;
    }
    return text + "|";
}

std::vector<std::string> texts(const Printout& doc) {
    std::vector<std::string> pages;
    for (const Page& page : doc.pages) pages.push_back(text_of(page));
    return pages;
}

Glyph only_glyph(const Printout& doc) {
    std::vector<Glyph> glyphs = doc.pages.size() == 1 ? glyphs_of(doc.pages[0]) : std::vector<Glyph>{};
    if (glyphs.size() != 1) {
        ADD_FAILURE() << "not one glyph on one page";
        return Glyph{"(none)"};
    }
    return glyphs[0];
}

// A width or position in 1/120 in, the unit the pitches are given in.
constexpr int across(int steps) { return steps * kStepsPerInchAcross / 120; }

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
        Printout doc = printed(std::string(c.stream) + "AB");
        ASSERT_EQ(doc.pages.size(), 1u);
        std::vector<Glyph> glyphs = glyphs_of(doc.pages[0]);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[0].width, across(c.width));
        EXPECT_EQ(glyphs[1].x, glyphs[0].x + across(c.width));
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
        Printout doc = printed(std::string(c.stream) + "A\nB");
        ASSERT_EQ(doc.pages.size(), 1u);
        std::vector<Glyph> glyphs = glyphs_of(doc.pages[0]);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[1].y - glyphs[0].y, c.width);
        EXPECT_EQ(glyphs[1].x, 0);   // line feed returns the head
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
    Printout doc = printed("AB\rC\bD\b\b\bE\tF\t\tG"sv);
    ASSERT_EQ(doc.pages.size(), 1u);
    std::vector<std::pair<std::string, int>> placed;
    for (const Glyph& g : glyphs_of(doc.pages[0])) placed.emplace_back(g.text, g.x / across(12));
    std::vector<std::pair<std::string, int>> expected = {{"A", 0}, {"B", 1}, {"C", 0}, {"D", 0},
                                                         {"E", 0}, {"F", 8}, {"G", 24}};
    EXPECT_EQ(placed, expected);
    // Stops count the columns of the pitch in force; none past the line.
    EXPECT_EQ(only_glyph(printed("\x0f\tA"sv)).x, across(8 * 7));
    EXPECT_EQ(only_glyph(printed(std::string(79, ' ') + "\tA")).x, across(79 * 12));
}

TEST(PrintStream, LinePastThePrintableWidthGoesOnInTheNextLine) {
    struct WrapCase {
        std::string mode;
        size_t fits;   // characters in 8 inches
    };
    for (const WrapCase& c : {WrapCase{"", 80}, {esc("M"), 96}, {"\x0f", 137}, {esc("W\x01"), 40}}) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.mode)));
        Printout doc = printed(std::string(c.mode) + std::string(c.fits, 'x') + "y");
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(text_of(doc.pages[0]), std::string(c.fits, 'x') + "|y|");
        const Glyph y = glyphs_of(doc.pages[0]).back();
        EXPECT_EQ(y.x, 0);
        EXPECT_EQ(y.y, 36);
    }
    // The line that SO made wide ends there, and with it the double width.
    Printout one_line = printed("\x0e" + std::string(41, 'x'));
    EXPECT_EQ(glyphs_of(one_line.pages[0]).back().width, across(12));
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
std::vector<std::vector<int>> line_tops(const Printout& doc) {
    std::vector<std::vector<int>> tops;
    for (const Page& page : doc.pages) {
        tops.emplace_back();
        for (const Glyph& g : glyphs_of(page)) tops.back().push_back(g.y);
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
    // ESC C n: n lines of the spacing in force; the rest on the next page.
    Printout forty = printed(esc("0") + esc("C\x28") + lines(41));
    ASSERT_EQ(forty.pages.size(), 2u);
    EXPECT_EQ(forty.pages[0].runs.size(), 40u);
    // ESC C NUL n: n inches, counted from the line where it came.
    Printout inches = printed(lines(3) + esc("C\x00\x01"sv) + lines(8));
    EXPECT_EQ(line_tops(inches), (std::vector<std::vector<int>>{{0, 36, 72, 108, 144, 180, 216, 252, 288}, {0, 36}}));
    // Lines that do not divide the form: the paper runs on as continuous
    // paper does, into the next form.
    Printout uneven = printed(esc("C\x00\x01"sv) + esc("3\x64") + lines(4));
    EXPECT_EQ(line_tops(uneven), (std::vector<std::vector<int>>{{0, 100, 200}, {84}}));
    // No page length of nothing.
    EXPECT_EQ(printed(esc("3\x00"sv) + esc("C\x05") + esc("2") + lines(6)).pages.size(), 1u);
}

TEST(PrintStream, FormAsLongAsTheSheetIsTheSheet) {
    // 66 lines fill the 11-inch form from the sheet's top; the form feed
    // after them finds nothing printed since the top of form.
    std::string stream;
    for (int i = 0; i < 66; ++i) stream += "L\r\n";
    stream += "\fNEXT\r\n";
    for (const Paper& paper : {kLetter, kA4}) {
        Printout doc = printed(stream, paper);
        ASSERT_EQ(doc.pages.size(), 2u);
        EXPECT_EQ(doc.pages[0].runs.size(), 66u);
        EXPECT_EQ(doc.pages[0].runs.front().y, 0);
        EXPECT_EQ(text_of(doc.pages[1]), "NEXT|");
        EXPECT_EQ(doc.pages[1].runs.front().y, 0);
    }
    // A form longer than the sheet goes on at the next sheet's top; the
    // next form begins a sheet of its own.
    Printout longer = printed(esc("C\x00\x0c"sv) + lines(72) + "X");
    std::vector<std::vector<int>> tops = line_tops(longer);
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(std::tuple(tops[0].size(), tops[1].size(), tops[2].size()), std::tuple(66u, 6u, 1u));
    EXPECT_EQ(std::tuple(tops[1].front(), tops[2].front()), std::tuple(0, 0));
    // A shorter one is a sheet too: 7 label rows of 9 lines.
    Printout shorter = printed(esc("C\x3f") + lines(64));
    ASSERT_EQ(shorter.pages.size(), 2u);
    EXPECT_EQ(shorter.pages[0].runs.size(), 63u);
    EXPECT_EQ(line_tops(shorter)[1], std::vector<int>{0});
}

TEST(PrintStream, PaperAndHeadMoveAsThePrinterMovesThem) {
    struct Motion {
        std::string stream;
        std::string text;   // of the one page
        int x, y;           // of its last character, x in 1/120 in
    };
    const Motion cases[] = {
        {esc("3\x00"sv) + "AB\nCD", "ABCD|", 12, 0},   // overprinted on one line
        {esc("J\x48") + "E", "E|", 0, 72},             // 72/216 in down
        {"A" + esc("J\x48") + "E", "A|E|", 12, 72},    // the head stays
        {esc("l\x05") + "\rM", "M|", 60, 0},           // left margin at column 5
        {esc("l\x05") + "\nM", "M|", 60, 36},
        {esc("M") + esc("l\x05") + esc("P") + "\rM", "M|", 50, 0},   // columns of the pitch given
        {esc("Q\x0a") + "ABCDEFGHIJK", "ABCDEFGHIJ|K|", 0, 36},      // right margin at column 10
        {esc("l\x05") + esc("Q\x0a") + "\rABCDEF", "ABCDE|F|", 60, 36},
        {esc("l\x05") + "\r\b\bM", "M|", 60, 0},               // back no further than the margin
        {esc("l\x50") + esc("Q\x00"sv) + "\rM", "M|", 0, 0},   // no room: ignored
        // Bit images move the head by their columns: 60, 120, 240, 72 dpi.
        {esc("K\x03\x00\x00\x00\x00"sv) + "N", "N|", 6, 0},
        {esc("L\x03\x00\x00\x00\x00"sv) + "N", "N|", 3, 0},
        {esc("Y\x03\x00\x00\x00\x00"sv) + "N", "N|", 3, 0},
        {esc("Z\x04\x00\x00\x00\x00\x00"sv) + "N", "N|", 2, 0},
        {esc("*\x05\x06\x00"sv) + std::string(6, '\0') + "N", "N|", 10, 0},
        {esc("^\x00\x02\x00"sv) + std::string(4, '\0') + "N", "N|", 4, 0},
        {esc("Q\x02") + esc("K\x30\x00"sv) + std::string(48, '\0') + "N", "N|", 0, 36},   // cut at the margin
    };
    for (const Motion& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.stream)));
        Printout doc = printed(c.stream);
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(text_of(doc.pages[0]), c.text);
        Glyph last = glyphs_of(doc.pages[0]).back();
        EXPECT_EQ(std::pair(last.x, last.y), std::pair(across(c.x), c.y));
    }
    // Four glyphs at 1/216 in 0, where today's printers overprint.
    EXPECT_EQ(glyphs_of(printed(esc("3\x00"sv) + "AB\nCD").pages.at(0)).size(), 4u);
}

TEST(PrintStream, CharacterPrintedAgainOverItselfAddsNothing) {
    std::string stream;
    for (int i = 0; i < 1000; ++i) stream += "A\b";
    Printout doc = printed(stream + "B\bA");
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(text_of(doc.pages[0]), "AB|");   // B over A: both stay
    EXPECT_EQ(doc.pages[0].runs.size(), 2u);
}

TEST(PrintStream, BitImagesKeepTheirColumnsOfDots) {
    Printout doc = printed("A" + esc("K\x03\x00\x80\x00\x01"sv) + esc("Z\x01\x00\xff"sv));
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::vector<BitImage>& images = doc.pages[0].images;
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(std::tuple(images[0].x, images[0].y, images[0].column, images[0].columns),
              std::tuple(across(12), 0, across(2), "\x80\x00\x01"s));
    EXPECT_EQ(std::tuple(images[1].x, images[1].column, images[1].columns), std::tuple(across(18), 3, "\xff"s));
    // Columns without a dot are no mark.
    EXPECT_TRUE(printed(esc("K\x02\x00\x00\x00"sv)).pages.empty());
}

TEST(PrintStream, CommandsAndTheirDataPrintNothing) {
    const std::string commands[] = {
        esc("Y\x00\x00"sv),
        esc("K\x02\x00\x00\x00"sv) + "\r",   // blank columns, then back
        esc("D\x08\x10\x00"sv),
        esc("B\x05\x0a\x00"sv),
        esc("b\x01\x05\x00"sv),
        esc("&\x00HI"sv) + std::string(24, 'z'),
        esc("&\x00IH"sv),
        esc(":\x00\x00\x00"sv),
        esc("$\x10\x00"sv),
        esc("\\\x10\x00"sv),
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
        Printout doc = printed(std::string(command) + "X");
        const Glyph x = only_glyph(doc);
        EXPECT_EQ(x.text, "X");
        EXPECT_EQ(std::pair(x.x, x.y), std::pair(0, 0));
        EXPECT_TRUE(doc.unknown.empty());
    }
}

TEST(PrintStream, CommandCutShortByTheEndPrintsNothing) {
    for (const std::string& cut : {esc(""), esc("K"), esc("K\x10\x00xyz"sv), esc("D\x08"), esc("&\x00\x00\xffz"sv),
                                   esc("C"), esc("C\x00"sv), esc("3")}) {
        Printout doc = printed(cut);
        EXPECT_TRUE(doc.pages.empty() && doc.unknown.empty()) << testing::PrintToString(std::string(cut));
    }
}

TEST(PrintStream, UnknownCommandSkipsItsByteAndIsNamedOnceWithItsOffset) {
    Printout doc = printed(esc("zq") + esc("(A") + esc("zq"));
    EXPECT_EQ(texts(doc), std::vector<std::string>{"qAq|"});
    ASSERT_EQ(doc.unknown.size(), 2u);
    EXPECT_EQ(std::pair(doc.unknown[0].command, doc.unknown[0].offset), std::pair(uint8_t{'z'}, size_t{0}));
    EXPECT_EQ(std::pair(doc.unknown[1].command, doc.unknown[1].offset), std::pair(uint8_t{'('}, size_t{3}));
}

}   // namespace
}   // namespace prn2pdf
