#include "dos/video.h"

#include <gtest/gtest.h>

#include <string>

#include "dos/terminal.h"

namespace {

// What the renderer sends to the terminal for one render.
std::string render_output(uint16_t segment, int rows) {
    std::string out;
    term_discard_output(false);
    term_capture_output(&out);
    video_render(segment, rows);
    term_flush();
    term_capture_output(nullptr);
    return out;
}

void put_cell(uint16_t segment, int row, int col, char c, uint8_t attr) {
    uint8_t* mem = video_segment(segment);
    mem[row * 160 + col * 2] = static_cast<uint8_t>(c);
    mem[row * 160 + col * 2 + 1] = attr;
}

TEST(Video, OnlyTwoSegmentsHaveTextMemory) {
    EXPECT_NE(video_segment(kMonoSegment), nullptr);
    EXPECT_NE(video_segment(kColorSegment), nullptr);
    EXPECT_EQ(video_segment(0xA000), nullptr);
}

TEST(Video, RetraceComesAndGoesSoWaitsEnd) {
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

TEST(Video, RendererDrawsChangedCellsWithColoursAndPlacesCursor) {
    video_reset();
    for (int c = 0; c < 80; ++c) put_cell(kColorSegment, 0, c, ' ', 0x07);
    render_output(kColorSegment, 1);
    put_cell(kColorSegment, 0, 3, 'A', 0x1e);   // bright yellow on blue
    put_cell(kColorSegment, 0, 4, '\xc4', 0x1e);
    outportb(0x3d4, 0x0e);
    outportb(0x3d5, 0);
    outportb(0x3d4, 0x0f);
    outportb(0x3d5, 5);
    bool utf8 = term_is_utf8();
    std::string expected = std::string("\x1b[1;4H\x1b[0;33;44;1mA") + (utf8 ? "\xe2\x94\x80" : "?") +
                           "\x1b[0m\x1b[1;6H";
    EXPECT_EQ(render_output(kColorSegment, 1), expected);
    EXPECT_EQ(render_output(kColorSegment, 1), "\x1b[1;6H");
}

}  // namespace
