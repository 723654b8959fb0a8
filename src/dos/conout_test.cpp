#include "dos/conout.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <regex>
#include <string>

#include "dos/terminal.h"
#include "dos/video.h"

namespace {

// What reaches the terminal while the test collects it.
class ConsoleText : public ::testing::Test {
  protected:
    void SetUp() override { term_capture_output(&terminal); }
    void TearDown() override {
        video_reset();
        term_capture_output(nullptr);
        std::setlocale(LC_CTYPE, "C");
    }

    // One character by DOS calls (function 06h).
    std::string by_dos_calls(unsigned char c) {
        video_reset();
        term_flush();
        terminal.clear();
        dos_putch(static_cast<char>(c));
        term_flush();
        return terminal;
    }

    // The same character in a cell of direct video, as the renderer shows
    // it; its own cursor and attribute sequences taken out.
    std::string in_direct_video(unsigned char c) {
        video_reset();
        video_render(kColorSegment, 1);
        video_segment(kColorSegment)[0] = c;
        video_segment(kColorSegment)[1] = 0x07;
        term_flush();
        terminal.clear();
        video_render(kColorSegment, 1);
        term_flush();
        static const std::regex renderer("\x1b\\[[0-9;]*[Hm]");
        return std::regex_replace(terminal, renderer, "");
    }

    std::string terminal;
};

// What the DOS console obeys, sent as it is (LF as CR LF); nullptr for the
// rest.
const char* obeyed(unsigned char b) {
    switch (b) {
        case '\a': return "\a";
        case '\b': return "\b";
        case '\t': return "\t";
        case '\n': return "\r\n";
        case '\r': return "\r";
        default: return nullptr;
    }
}

// A code that acts on a terminal: C0, DEL and C1 (9Bh is CSI on some
// consoles).
bool acts(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// The characters of `s`: UTF-8, or else one byte each; false for bytes
// that are no UTF-8.
bool characters(const std::string& s, bool utf8, std::u32string* out) {
    if (!utf8) {
        for (char c : s) out->push_back(static_cast<unsigned char>(c));
        return true;
    }
    std::mbstate_t state{};
    for (size_t i = 0; i < s.size();) {
        wchar_t wc;
        size_t n = std::mbrtowc(&wc, s.data() + i, s.size() - i, &state);
        if (n == 0 || n > s.size() - i) return false;
        out->push_back(static_cast<char32_t>(wc));
        i += n;
    }
    return true;
}

TEST_F(ConsoleText, NoByteOfTextActsOnTheTerminalButWhatTheDosConsoleObeys) {
    for (bool utf8 : {true, false}) {
        std::setlocale(LC_CTYPE, utf8 ? "C.UTF-8" : "C");
        for (int c = 0; c < 256; ++c) {
            unsigned char b = static_cast<unsigned char>(c);
            SCOPED_TRACE(testing::Message() << "byte " << c << (utf8 ? " UTF-8" : " C"));
            std::string dos = by_dos_calls(b), video = in_direct_video(b);
            if (obeyed(b) != nullptr) {
                EXPECT_EQ(dos, obeyed(b));
                continue;
            }
            // Both methods show one and the same character, which no
            // terminal takes for a control code.
            EXPECT_EQ(dos, video);
            std::u32string shown;
            ASSERT_TRUE(characters(dos, utf8, &shown)) << dos;
            ASSERT_EQ(shown.size(), 1u) << dos;
            EXPECT_FALSE(acts(shown[0])) << dos;
        }
    }
}

// Outside UTF-8 (here the C locale, ASCII only) the box draws in lines
// and corners and everything else the set lacks is a question mark.
TEST_F(ConsoleText, ControlCodesShowAsThePcDrawsThemOrAsQuestionMarks) {
    struct Case {
        unsigned char byte;
        const char* utf8;
        const char* other;   // outside UTF-8
    };
    const Case cases[] = {
        {0x1b, "←", "?"}, {0x0c, "♀", "?"}, {0x00, " ", " "}, {0x7f, "⌂", "?"}, {0x9b, "¢", "?"},
        {0x85, "à", "?"}, {0xc4, "─", "-"}, {0xda, "┌", "+"}, {0xa0, "á", "?"}, {'A', "A", "A"},
    };
    for (bool utf8 : {true, false}) {
        std::setlocale(LC_CTYPE, utf8 ? "C.UTF-8" : "C");
        for (const Case& c : cases) {
            EXPECT_EQ(by_dos_calls(c.byte), utf8 ? c.utf8 : c.other) << int(c.byte) << " " << utf8;
        }
    }
}

TEST_F(ConsoleText, HostileCommentArrivesAsGlyphsAndTheDriversStringsAsSequences) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    std::string comment = "\x1b]0;PWNED\a\x1b[2J\x1b[31mRED";
    dos_write(comment.data(), comment.size());
    dos_putstr("\x1b[K");
    term_flush();
    EXPECT_EQ(terminal, "←]0;PWNED\a←[2J←[31mRED\x1b[K");
}

}   // namespace
