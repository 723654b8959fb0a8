// Streams printed to PDF and read back: sizes of characters and lines,
// pages, the text a reader finds, fonts, and box lines that join.
#include "prn2pdf/render/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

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
        std::string failure = render_pdf({stream, paper, charset}, [&](const unsigned char* data, size_t size) {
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

TEST_F(RenderTest, LinesAreTheirSpacingApartFromTheTopOfTheSheet) {
    struct Case {
        std::string spacing;
        double points;
    };
    const Case cases[] = {
        {esc("0"), 9}, {esc("2"), 12}, {esc("1"), 7}, {esc("3\x36"), 18}, {esc("A\x0a"), 10},
    };
    std::vector<double> tops;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.spacing)));
        std::vector<PdfWord> words = words_of_page_1(std::string(c.spacing) + "one\ntwo\r\nthree");
        ASSERT_EQ(words.size(), 3u);
        tops.push_back(words[0].y_min);
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_NEAR(words[i].y_min, words[0].y_min + c.points * static_cast<double>(i), kPoint) << words[i].text;
            EXPECT_NEAR(words[i].x_min, 18, kPoint) << words[i].text;
        }
    }
    // The first line where the head stands at the top of form, the sheet's
    // top edge, whatever the spacing.
    for (double top : tops) EXPECT_NEAR(top, tops[0], kPoint);
    EXPECT_NEAR(tops[0], 0, 2);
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

// The box of test_box() on a page at `dpi`, in cells of `width` (1/120 in)
// and lines of `height` (1/216 in).
struct BoxImage {
    GreyImage image;
    int dpi, width, height;

    // Where cells begin and their middles on the image, 5 across, 4 down.
    int left(double column) const { return static_cast<int>(dpi / 4.0 + column * width * dpi / 120.0); }
    int top(double line) const { return static_cast<int>(line * height * dpi / 216.0); }
};

const char kBox[] = "\xda\xc4\xc4\xc4\xbf\n\xb3   \xb3\n\xb3   \xb3\n\xc0\xc4\xc4\xc4\xd9";

TEST_F(RenderTest, BoxLinesJoinAcrossCellsAndLinesAtAnEighthOfAnInch) {
    struct Case {
        std::string mode;
        int width;   // of a cell, in 1/120 in
    };
    for (const Case& c : {Case{esc("0"), 12}, {"\x0f" + esc("0"), 7}, {esc("W\x01") + esc("3\x1b"), 24}}) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.mode)));
        BoxImage box{first_page_image(pdf_of(c.mode + kBox), 300), 300, c.width, 27};
        const GreyImage& image = box.image;
        // The strokes of the borders, found in the cells between the corners.
        int top_border = middle_of_stroke(image, box.left(2.5), box.top(0), box.top(1), false);
        int bottom_border = middle_of_stroke(image, box.left(2.5), box.top(3), box.top(4), false);
        int left_side = middle_of_stroke(image, box.top(1.5), box.left(0), box.left(1), true);
        int right_side = middle_of_stroke(image, box.top(1.5), box.left(4), box.left(5), true);
        ASSERT_TRUE(top_border > 0 && bottom_border > 0 && left_side > 0 && right_side > 0);
        EXPECT_TRUE(dark_along(image, top_border, left_side, right_side, true));
        EXPECT_TRUE(dark_along(image, bottom_border, left_side, right_side, true));
        EXPECT_TRUE(dark_along(image, left_side, top_border, bottom_border, false));
        EXPECT_TRUE(dark_along(image, right_side, top_border, bottom_border, false));
        // Inside the box, nothing.
        EXPECT_EQ(middle_of_stroke(image, box.top(2), left_side + 5, right_side - 5, true), -1);
    }
}

TEST_F(RenderTest, BoxLinesAtWiderSpacingsLeaveThePrintersGaps) {
    // At 1/6 in a side is the head's 1/8 in, then 1/24 in of paper.
    BoxImage box{first_page_image(pdf_of(kBox), 300), 300, 12, 36};
    int left_side = middle_of_stroke(box.image, box.top(1.5), box.left(0), box.left(1), true);
    ASSERT_GT(left_side, 0);
    int head = 300 / 8, gap = 300 / 24;
    EXPECT_TRUE(dark_along(box.image, left_side, box.top(1) + 2, box.top(1) + head - 2, false));
    for (int y = box.top(1) + head + 2; y < box.top(2) - 2; ++y) EXPECT_FALSE(box.image.dark(left_side, y)) << y;
    EXPECT_GT(box.top(2) - (box.top(1) + head), gap - 2);
}

// The height of the ink of the column of pixels through `x` from the top
// of the page: the rows from its first dark pixel to its last.
int ink_height(const GreyImage& image, int x, int to) {
    int first = -1, last = -1;
    for (int y = 0; y < to; ++y) {
        if (image.dark(x, y)) {
            if (first < 0) first = y;
            last = y;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

TEST_F(RenderTest, CapitalsAreThePrintersHeightAtEverySpacing) {
    // The stem of an I, 7 pins of 1/72 in, at 720 dpi.
    const int dpi = 720;
    std::vector<int> heights;
    for (const std::string& spacing : {esc("2"), esc("0"), esc("A\x48"), esc("3\x01")}) {
        GreyImage image = first_page_image(pdf_of(spacing + "I"), dpi);
        int stem = dpi / 4 + dpi / 20;   // the middle of the first cell
        heights.push_back(ink_height(image, stem, dpi / 4));
    }
    for (int height : heights) EXPECT_NEAR(height, 7 * dpi / 72, dpi / 72) << testing::PrintToString(heights);
}

TEST_F(RenderTest, TextAtNoLineSpacingIsOverprintedAndRead) {
    std::string text = page_texts(pdf_of(esc("3\x00"sv) + "AB\nCD")).at(0);
    for (const char* letter : {"A", "B", "C", "D"}) EXPECT_NE(text.find(letter), std::string::npos) << text;
}

TEST_F(RenderTest, BitImagesPrintTheirDots) {
    // A column of all eight pins, 1/60 in from the margin, and one of none.
    GreyImage image = first_page_image(pdf_of(esc("K\x03\x00\x00\xff\x00"sv)), 300);
    int x = 300 / 4 + 300 / 60 + 1;
    EXPECT_NEAR(ink_height(image, x, 300 / 4), 8 * 300 / 72, 2);
    EXPECT_EQ(ink_height(image, 300 / 4 + 1, 300 / 4), 0);
}

TEST_F(RenderTest, UnderlineRunsUnderBlanksFromCellToCell) {
    GreyImage image = first_page_image(pdf_of(esc("-\x01") + "     " + esc("-\x00"sv) + "     "), 300);
    // Five cells of 0.1 in from the margin, on the sheet's first 1/6 in: a
    // line through all of them, and nothing under the five blanks after.
    int underline = -1;
    for (int y = 0; y < 50 && underline < 0; ++y) underline = image.dark(80, y) ? y : -1;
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
