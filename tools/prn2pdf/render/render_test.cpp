// Streams printed to PDF and read back: sizes of characters and lines,
// pages, the text a reader finds, fonts, and box lines that join.
#include "prn2pdf/render/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "prn2pdf/stream/stream.h"
#include "testsupport/escp.h"
#include "testsupport/pdftext.h"

namespace prn2pdf {
namespace {

using namespace std::literals;

class RenderTest : public PdfTest {
  protected:
    // The stream printed to a PDF file; its path.
    std::string pdf_of(std::string_view stream, const Paper& paper = kLetter, Charset charset = Charset::cp437) {
        std::string pdf = path("out.pdf");
        std::ofstream out(pdf, std::ios::binary);
        std::string failure =
            render_pdf(print_stream(stream, paper, charset), paper, [&](const unsigned char* data, size_t size) {
                return static_cast<bool>(
                    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size)));
            });
        EXPECT_EQ(failure, "");
        return pdf;
    }

    std::vector<PdfWord> words_of_page_1(std::string_view stream) {
        std::vector<PdfPage> pages = page_words(pdf_of(stream));
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? std::vector<PdfWord>{} : pages[0].words;
    }
};

constexpr double kPoint = 0.1;   // what pdftotext's boxes may be off by

TEST_F(RenderTest, LineOfCharactersIsAsWideAsItsPitchMakesIt) {
    struct Case {
        std::string mode;
        int characters;
        double inches;
    };
    const Case cases[] = {
        {"", 80, 8.0},                  // 10 cpi
        {esc("M"), 80, 80 / 12.0},      // 12 cpi
        {"\x0f", 80, 80 * 7 / 120.0},   // 17.14 cpi
        {esc("W\x01"), 40, 8.0},        // double width
        {"\x0e", 40, 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.mode)));
        std::vector<PdfWord> words = words_of_page_1(std::string(c.mode) + std::string(c.characters, 'H'));
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(words[0].text, std::string(c.characters, 'H'));
        EXPECT_NEAR(words[0].x_min, 18, kPoint);   // the left margin, 1/4 in
        EXPECT_NEAR(words[0].x_max - words[0].x_min, c.inches * 72, kPoint);
    }
}

TEST_F(RenderTest, LinesAreTheirSpacingApartAndAsHigh) {
    struct Case {
        std::string spacing;
        double points;
    };
    const Case cases[] = {
        {esc("0"), 9}, {esc("2"), 12}, {esc("1"), 7}, {esc("3\x36"), 18}, {esc("A\x0a"), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.spacing)));
        std::vector<PdfWord> words = words_of_page_1(std::string(c.spacing) + "one\ntwo\r\nthree");
        ASSERT_EQ(words.size(), 3u);
        EXPECT_NEAR(words[0].y_min, 18, kPoint);   // the top margin, 1/4 in
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_NEAR(words[i].y_min, 18 + c.points * static_cast<double>(i), kPoint) << words[i].text;
            EXPECT_NEAR(words[i].y_max - words[i].y_min, c.points, kPoint) << words[i].text;
            EXPECT_NEAR(words[i].x_min, 18, kPoint) << words[i].text;
        }
    }
}

TEST_F(RenderTest, PageForEachFormFeedOnThePaperChosen) {
    std::string letter = pdf_of("first\fsecond\n\fthird\f"sv);
    EXPECT_EQ(info(letter, "Pages"), "3");
    EXPECT_EQ(info(letter, "Page size"), "612 x 792 pts (letter)");
    EXPECT_EQ(page_texts(letter), (std::vector<std::string>{"first\n", "second\n", "third\n"}));
    std::string a4 = pdf_of("first\fsecond"sv, kA4);
    EXPECT_EQ(info(a4, "Pages"), "2");
    EXPECT_EQ(info(a4, "Page size"), "595.276 x 841.89 pts (A4)");
}

// A cover as the example profile prints it: reset, condensed, 8 lines per
// inch, a margin of 4, then the box of PC line-drawing characters.
const std::string kCover = esc("@") + "\x0f" + esc("0") +
                           "    \xda\xc4\xc4\xc4\xc4\xc4\xc4\xbf\r\n"
                           "    \xb3 DISK \xb3\r\n"
                           "    \xc0\xc4\xc4\xc4\xc4\xc4\xc4\xd9\r\n\f" +
                           esc("@");

TEST_F(RenderTest, ControlCodesNeverPrintAndBoxCharactersDo) {
    // pdftotext -layout leaves out the margin that all lines share.
    EXPECT_EQ(page_texts(pdf_of(kCover)), std::vector<std::string>{"┌──────┐\n│ DISK │\n└──────┘\n"});
    std::vector<PdfWord> words = words_of_page_1(kCover);
    ASSERT_EQ(words.size(), 5u);
    EXPECT_NEAR(words[0].x_min, 18 + 4 * 72 * 7 / 120.0, kPoint);
    EXPECT_NEAR(words[0].x_max - words[0].x_min, 8 * 72 * 7 / 120.0, kPoint);
}

// The middle of the first run of dark pixels from `from` towards `to`
// along a row (across) or a column; -1 when there is none.
int middle_of_stroke(const GreyImage& image, int fixed, int from, int to, bool across) {
    auto dark = [&](int at) { return across ? image.dark(at, fixed) : image.dark(fixed, at); };
    int first = from;
    while (first < to && !dark(first)) ++first;
    int last = first;
    while (last < to && dark(last)) ++last;
    return first < to ? (first + last - 1) / 2 : -1;
}

bool dark_along(const GreyImage& image, int fixed, int from, int to, bool across) {
    for (int at = from; at <= to; ++at) {
        if (!(across ? image.dark(at, fixed) : image.dark(fixed, at))) return false;
    }
    return true;
}

TEST_F(RenderTest, BoxLinesJoinAcrossCellsAndLines) {
    struct Case {
        std::string mode;
        int width, height;   // of a cell, in 1/120 and 1/216 in
    };
    const int dpi = 300;
    for (const Case& c : {Case{"", 12, 36}, {"\x0f" + esc("0"), 7, 27}, {esc("W\x01") + esc("3\x50"), 24, 80}}) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.mode)));
        GreyImage image = first_page_image(
            pdf_of(std::string(c.mode) + "\xda\xc4\xc4\xc4\xbf\n\xb3   \xb3\n\xb3   \xb3\n\xc0\xc4\xc4\xc4\xd9"), dpi);
        // Where cells begin and their middles on the image, 5 across, 4 down.
        auto left = [&](double column) { return static_cast<int>(dpi / 4.0 + column * c.width * dpi / 120.0); };
        auto top = [&](double line) { return static_cast<int>(dpi / 4.0 + line * c.height * dpi / 216.0); };
        // The strokes of the borders, found in the cells between the corners.
        int top_border = middle_of_stroke(image, left(2.5), top(0), top(1), false);
        int bottom_border = middle_of_stroke(image, left(2.5), top(3), top(4), false);
        int left_side = middle_of_stroke(image, top(1.5), left(0), left(1), true);
        int right_side = middle_of_stroke(image, top(1.5), left(4), left(5), true);
        ASSERT_TRUE(top_border > 0 && bottom_border > 0 && left_side > 0 && right_side > 0);
        EXPECT_TRUE(dark_along(image, top_border, left_side, right_side, true));
        EXPECT_TRUE(dark_along(image, bottom_border, left_side, right_side, true));
        EXPECT_TRUE(dark_along(image, left_side, top_border, bottom_border, false));
        EXPECT_TRUE(dark_along(image, right_side, top_border, bottom_border, false));
        // Inside the box, nothing.
        EXPECT_EQ(middle_of_stroke(image, top(2), left_side + 5, right_side - 5, true), -1);
    }
}

TEST_F(RenderTest, UnderlineRunsUnderBlanksFromCellToCell) {
    GreyImage image = first_page_image(pdf_of(esc("-\x01") + "     " + esc("-\x00"sv) + "     "), 300);
    // Five cells of 0.1 in from the margin, 1/6 in high: a line through all
    // of them, and nothing under the five blanks after.
    int underline = -1;
    for (int y = 75; y < 75 + 50 && underline < 0; ++y) underline = image.dark(80, y) ? y : -1;
    ASSERT_GT(underline, 0);
    EXPECT_TRUE(dark_along(image, underline, 76, 75 + 150 - 2, true));
    EXPECT_FALSE(image.dark(75 + 150 + 2, underline));
    EXPECT_EQ(middle_of_stroke(image, underline, 75 + 150 + 2, 75 + 300, true), -1);
}

TEST_F(RenderTest, StylesPrintInTheirFaces) {
    EXPECT_EQ(fonts(pdf_of("plain"sv)).find("Bold"), std::string::npos);
    std::string faces = fonts(pdf_of("plain " + esc("E") + "bold" + esc("F") + " " + esc("G") + "double" + esc("H") +
                                     " " + esc("4") + "italic " + esc("E") + "both"));
    for (const char* face :
         {"DejaVuSansMono ", "DejaVuSansMono-Bold ", "DejaVuSansMono-Oblique ", "DejaVuSansMono-BoldOblique "}) {
        EXPECT_NE(faces.find(face), std::string::npos) << face << " not in\n" << faces;
    }
}

TEST_F(RenderTest, CharactersWithoutWidthLeaveAValidPdf) {
    // A zero-width space, a lone combining accent, a line separator and a
    // byte-order mark between letters.
    std::string pdf = pdf_of("a\u200bb\u0301c\u2028d\ufeffe", kLetter, Charset::utf8);
    EXPECT_EQ(info(pdf, "Pages"), "1");
    std::string text = page_texts(pdf).at(0);
    for (const char* letter : {"a", "b", "c", "d", "e"}) EXPECT_NE(text.find(letter), std::string::npos) << text;
}

}   // namespace
}   // namespace prn2pdf
