/*
 * Compares messages, numbers and pauses with the exact bytes of the DOS method and, after
 * use_direct_video, with the cells and cursor in video memory. Keys are queued before each call
 * that waits, and what remains in the keyboard afterwards shows how many were taken. The expected
 * strings follow the order in which message works: bell, position, highlighted text, clear to line
 * end, prompt.
 */
#include <string>

#include "console/message.h"
#include "console/pauses.h"
#include "testsupport/dialog.h"

namespace {

const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";
// Rows and columns count from 1 in the sequence, so this is row 24 of the program's own count.
const std::string kStatusLine = "\x1b[25;1H";

// Text as puthighstr shows it with DOS calls, then the clear to line end.
std::string high(const std::string& text) { return kHigh + text + kNorm; }
// Calls high() while the program starts, so it has to stand below kHigh and kNorm, which must be
// built by then.
const std::string kHitKey = high(" - hit any key");

using MessageTest = DialogTest;

struct FlagCase {
    int flags;
    std::string before;   // bell and positioning
    bool waits;
};

TEST_F(MessageTest, EveryFlagCombinationInUse) {
    // The numbers are sums of the flags: 7 is status line, no bell and no wait; 12 is same line
    // and no wait, so no line end is written.
    const FlagCase cases[] = {
        {0, "\a\r\n", true},     {1, "\a" + kStatusLine, true},
        {2, "\r\n", true},       {3, kStatusLine, true},
        {4, "\a\r\n", false},    {6, "\r\n", false},
        {7, kStatusLine, false}, {12, "\a", false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.flags);
        msgshown = 0;
        // Two keys tell the cases apart: a message that waits takes x and leaves y, one that does
        // not leaves x.
        type("xy");
        message("Disk full", c.flags);
        EXPECT_EQ(console(), c.before + high("Disk full") + "\x1b[K" + (c.waits ? kHitKey : ""));
        EXPECT_EQ(msgshown, 1);
        EXPECT_EQ(dos_getch(), c.waits ? 'y' : 'x');   // the wait took one key
        dos_flushkb();
    }
}

TEST_F(MessageTest, StatusLineInDirectVideo) {
    use_direct_video();
    cursorpos = 3 * 160;
    type("x");
    message("Disk full", kMsgStatus | kMsgNoBeep);
    EXPECT_EQ(row(24), "Disk full - hit any key");
    EXPECT_EQ(row(3), "");
    EXPECT_EQ(attr_at(24, 0), highattr);
    EXPECT_EQ(attr_at(24, 22), highattr);
    // Registers 0eh and 0fh hold the high and low byte of the cursor's cell number. The text of 9
    // and the prompt of 14 characters put it in column 23 of the last row.
    int cursor = crtc_register(0x3d5, 0x0e) << 8 | crtc_register(0x3d5, 0x0f);
    EXPECT_EQ(cursor, 24 * 80 + 23);
    EXPECT_EQ(console(), "");
}

TEST_F(MessageTest, MessageLineBreaksStartNewScreenLines) {
    use_direct_video();
    // Starts in column 5 of row 2: the message moves to row 3, its line feed to row 4, and "two"
    // covers 3 cells or 6 bytes.
    cursorpos = 2 * 160 + 10;
    message("one\ntwo", kMsgNoBeep | kMsgNoWait);
    EXPECT_EQ(row(3), "one");
    EXPECT_EQ(row(4), "two");
    EXPECT_EQ(cursorpos, 4 * 160 + 6);
}

struct NumberCase {
    int32_t value;
    int width;
    std::string shown;
    int length;
};

TEST_F(MessageTest, NumbersRightAligned) {
    // The width only pads and never cuts: 123456 in width 3 keeps its six digits. The length
    // returned leaves the padding out.
    const NumberCase cases[] = {
        {42, 5, "   42", 2},
        {123456, 3, "123456", 6},
        {-5, 4, "  -5", 2},
        {0, 0, "0", 1},
        {-2147483647 - 1, 12, " -2147483648", 11},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(putlong(c.value, c.width, 1), c.length);
        EXPECT_EQ(console(), c.shown);
    }
    EXPECT_EQ(putint(42, 5, 1), 2);
    EXPECT_EQ(console(), "   42");
    EXPECT_EQ(putint(-32768, 3, 1), 6);
    EXPECT_EQ(console(), "-32768");
}

TEST_F(MessageTest, ReadyPrinterErasesItsMessage) {
    type("x");
    readyprinter();
    // The carriage return and second clear come after the key, when readyprinter wipes the status
    // line.
    EXPECT_EQ(console(), kStatusLine + high("Ready printer") + "\x1b[K" + kHitKey + "\r\x1b[K");

    use_direct_video();
    type("x");
    readyprinter();
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(cursorpos, 24 * 160);
}

TEST_F(MessageTest, MoreClearsScreenAndCtrlCAsksToStop) {
    type("x");
    more();
    EXPECT_EQ(console(), "--More--\x1b[H\x1b[2J");
    EXPECT_EQ(breakflag, 0);

    // The key reads as any other here; more() itself turns Ctrl-C into breakflag.
    type("\x03");
    more();
    EXPECT_EQ(breakflag, 1);
}

TEST_F(MessageTest, MenuWaitTakesOneKey) {
    type("xy");
    menuwait();
    EXPECT_EQ(console(), "Hit any key for main menu...");
    EXPECT_EQ(dos_getch(), 'y');
}

TEST_F(MessageTest, WhatDiscardsTypeAhead) {
    type("abc");
    // what() empties the keyboard before it waits, so the wait finds no key and the scripted input
    // ends with this exception.
    EXPECT_THROW(what(), InputEnded);   // the typed keys did not end the wait
    EXPECT_EQ(console(), "\a\r\n" + high("What?") + "\x1b[K" + kHitKey);
}

}   // namespace
