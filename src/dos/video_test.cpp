/*
 * Pokes characters and port values into the emulated video hardware and compares the exact bytes
 * the renderer then sends to the terminal. Text memory, registers and the renderer's record of the
 * screen outlive a test, so tests that compare renderer output begin with video_reset. The first
 * render after a reset clears and draws in full; a test about changed cells therefore renders
 * once, drops that output, then alters cells and renders again.
 */
#include "dos/video.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "dos/terminal.h"

namespace {

// What the renderer sends to the terminal for one render.
std::string render_output(uint16_t segment, int rows) {
    std::string out;
    term_discard_output(false);
    term_capture_output(&out);
    video_render(segment, rows);
    // Flushed while the capture is still set, so buffered bytes reach the string; the capture then
    // ends because it was given the address of a local.
    term_flush();
    term_capture_output(nullptr);
    return out;
}

void put_cell(uint16_t segment, int row, int col, char c, uint8_t attr) {
    uint8_t* mem = video_segment(segment);
    // A row is 80 cells of two bytes, character first and attribute after it: row 1, column 79 is
    // at offsets 318 and 319.
    mem[row * 160 + col * 2] = static_cast<uint8_t>(c);
    mem[row * 160 + col * 2 + 1] = attr;
}

TEST(Video, OnlyTwoSegmentsHaveTextMemory) {
    EXPECT_NE(video_segment(kMonoSegment), nullptr);
    EXPECT_NE(video_segment(kColorSegment), nullptr);
    EXPECT_EQ(video_segment(0xA000), nullptr);
}

TEST(Video, RetraceComesAndGoesSoWaitsEnd) {
    // Mask 09h keeps the two retrace bits of the CGA status register; two reads in a row must
    // differ in them.
    uint8_t first = inportb(0x3da), second = inportb(0x3da);
    EXPECT_NE(first & 0x09, second & 0x09);
}

TEST(Video, CrtControllerKeepsCursorRegisters) {
    outportb(0x3d4, 0x0e);
    outportb(0x3d5, 0x01);
    outportb(0x3d4, 0x0f);
    outportb(0x3d5, 0x2c);
    EXPECT_EQ(crtc_register(0x3d5, 0x0e), 0x01);
    EXPECT_EQ(crtc_register(0x3d5, 0x0f), 0x2c);
    EXPECT_EQ(crtc_register(0x3b5, 0x0e), 0x00);
}

// The cursor is a cell number split over registers 0Eh and 0Fh, with the data port one above the
// index port. Cell 300 is 012Ch, so 01h and 2Ch are written.
void place_cursor(uint16_t index_port, int cell) {
    outportb(index_port, 0x0e);
    outportb(index_port + 1, static_cast<uint8_t>(cell >> 8));
    outportb(index_port, 0x0f);
    outportb(index_port + 1, static_cast<uint8_t>(cell & 0xff));
}

// The locale's character set is UTF-8 (or not) while it lives.
struct Locale {
    explicit Locale(bool utf8) { std::setlocale(LC_CTYPE, utf8 ? "C.UTF-8" : "C"); }
    ~Locale() { std::setlocale(LC_CTYPE, "C"); }
};

TEST(Video, RendererDrawsChangedCellsWithColoursAndPlacesCursor) {
    for (bool utf8 : {true, false}) {
        Locale locale(utf8);
        video_reset();
        for (int c = 0; c < 80; ++c) put_cell(kColorSegment, 0, c, ' ', 0x07);
        render_output(kColorSegment, 1);
        // The PC and SGR orders swap red and blue: background 1 becomes 44, and foreground 0Eh
        // becomes 33 plus 1 for bright.
        put_cell(kColorSegment, 0, 3, 'A', 0x1e);   // bright yellow on blue
        put_cell(kColorSegment, 0, 4, '\xc4', 0x1e);
        place_cursor(0x3d4, 5);
        // Outside UTF-8 the line is drawn as console output draws it.
        std::string expected =
            std::string("\x1b[1;4H\x1b[0;33;44;1mA") + (utf8 ? "\xe2\x94\x80" : "-") + "\x1b[0m\x1b[1;6H";
        EXPECT_EQ(render_output(kColorSegment, 1), expected) << utf8;
        EXPECT_EQ(render_output(kColorSegment, 1), "\x1b[1;6H");
    }
}

// On a terminal of 100 columns each row's last cell is followed by an
// erase in its colours, so the fill reaches the right edge.
TEST(Video, AWiderTerminalGetsTheLastCellsColoursToItsEdge) {
    video_reset();
    term_setsize(100, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 80; ++c) put_cell(kColorSegment, r, c, ' ', 0x47);   // white on red
    const std::string blanks(80, ' ');
    EXPECT_EQ(render_output(kColorSegment, 2), std::string(kTermClearScreen) + "\x1b[1;1H\x1b[0;37;41m" + blanks +
                                                   "\x1b[K\x1b[2;1H" + blanks + "\x1b[K\x1b[0m\x1b[1;1H");
    put_cell(kColorSegment, 1, 79, 'x', 0x17);
    EXPECT_EQ(render_output(kColorSegment, 2), "\x1b[2;80H\x1b[0;37;44mx\x1b[K\x1b[0m\x1b[1;1H");
    term_setsize(80, 2);
    // The new width alone forces no full draw: just this cell is sent, now without the erase, as
    // column 80 is the edge.
    put_cell(kColorSegment, 1, 79, 'y', 0x17);
    EXPECT_EQ(render_output(kColorSegment, 2), "\x1b[2;80H\x1b[0;37;44my\x1b[0m\x1b[1;1H");
}

TEST(Video, EveryRowIsPlacedAndAFreshDrawClearsTheTerminalFirst) {
    video_reset();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 80; ++c) put_cell(kColorSegment, r, c, static_cast<char>('a' + r), 0x07);
    std::string out = render_output(kColorSegment, 3);
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
    // Row 1 has its colour code between the position and the text, so its letters are not looked
    // for here; the later rows keep the colour and need no new code.
    for (const char* row_start : {"\x1b[1;1H", "\x1b[2;1Hbbbb", "\x1b[3;1Hcccc"}) {
        EXPECT_NE(out.find(row_start), std::string::npos) << row_start + 1;
    }
    video_invalidate();
    EXPECT_EQ(render_output(kColorSegment, 3).rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
}

TEST(Video, MonochromeAdapterShowsUnderlineBrightAndReverse) {
    struct Case {
        uint8_t attr;
        const char* sgr;
    };
    // Underline needs low bits 1, 08h adds bright and 80h blink. 17h comes out as normal text
    // because a background of 1 is not reverse.
    const Case cases[] = {{0x07, "\x1b[0m"},   {0x01, "\x1b[0;4m"}, {0x09, "\x1b[0;4;1m"}, {0x0f, "\x1b[0;1m"},
                          {0x70, "\x1b[0;7m"}, {0x00, "\x1b[0;8m"}, {0x87, "\x1b[0;5m"},   {0x17, "\x1b[0m"}};
    for (const Case& c : cases) {
        video_reset();
        render_output(kMonoSegment, 1);
        put_cell(kMonoSegment, 0, 0, 'X', c.attr);
        EXPECT_EQ(render_output(kMonoSegment, 1), std::string("\x1b[1;1H") + c.sgr + "X\x1b[0m\x1b[1;1H")
            << int(c.attr);
    }
}

TEST(Video, LeavingDirectVideoFirstDrawsWhatTheTerminalDoesNotShowYet) {
    video_reset();
    for (int c = 0; c < 80; ++c) put_cell(kColorSegment, 0, c, ' ', 0x07);
    place_cursor(0x3d4, 0);
    render_output(kColorSegment, 1);
    put_cell(kColorSegment, 0, 0, 'D', 0x07);   // an echo after the last key wait
    // Captured by hand, since video_leave itself must send the pending cell without a call to
    // video_render.
    std::string out;
    term_capture_output(&out);
    video_leave();
    term_flush();
    term_capture_output(nullptr);
    EXPECT_EQ(out, "\x1b[1;1H\x1b[0;37;40mD\x1b[0m\x1b[1;1H");
    EXPECT_EQ(render_output(kColorSegment, 1).rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
    video_reset();
}

}   // namespace
