#include "dos/keyboard.h"

#include <gtest/gtest.h>

#include "testsupport/dialog.h"

namespace {

int breaks = 0;
void count_break() { ++breaks; }

class Keyboard : public DialogTest {};

TEST_F(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
    type("a\x1b[A\x1b" "b");
    EXPECT_EQ(dos_getch(), 'a');
    EXPECT_EQ(dos_getch(), 0);
    EXPECT_EQ(dos_getch(), 0x48);
    EXPECT_EQ(dos_getch(), 0);
    EXPECT_EQ(dos_getch(), 0x30);
}

TEST_F(Keyboard, StatusPollTakesPendingCtrlCToBreakHandler) {
    breaks = 0;
    dos_setbreak(count_break);
    type("\x03x");
    EXPECT_NE(dos_kbhit(), 0);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(dos_getch(), 'x');
    EXPECT_EQ(dos_kbhit(), 0);
}

TEST_F(Keyboard, PlainReadReturnsCtrlCLikeAnyKey) {
    breaks = 0;
    dos_setbreak(count_break);
    type("\x03");
    EXPECT_EQ(dos_getch(), 0x03);
    EXPECT_EQ(breaks, 0);
}

TEST_F(Keyboard, FlushDiscardsTypeAhead) {
    type("abc");
    dos_flushkb();
    EXPECT_EQ(dos_kbhit(), 0);
    EXPECT_THROW(dos_getch(), InputEnded);
}

}  // namespace
