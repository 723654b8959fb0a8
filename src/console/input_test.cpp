/*
 * Checks the keyboard functions through scripted keys: what each returns, what it echoes and how
 * many keys it takes. Function and arrow keys are typed as terminal escape sequences, which arrive
 * as extended keys. Several tests put an ordinary letter behind such a key, so a half-read key
 * would show up as a wrong next answer. The last tests follow the raw bit of the console through
 * consolemode.
 */
#include "console/input.h"

#include <string>

#include "console/message.h"
#include "console/pauses.h"
#include "testsupport/dialog.h"

namespace {

// What setattr writes for the highlighted and the normal slot when the screen is driven by DOS
// calls.
const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";

using InputTest = DialogTest;

TEST_F(InputTest, GetkeyEchoesUpperCaseAndControlKeys) {
    // Ctrl-V is 0x16; adding 0x40 gives 0x56, the letter V, which getkey shows behind a caret.
    type("\x16");
    EXPECT_EQ(getkey(), 0x16);
    EXPECT_EQ(console(), "^V\r\n");

    type("\r");
    EXPECT_EQ(getkey(), 0x0d);
    EXPECT_EQ(console(), "\r\n");

    type("q");
    EXPECT_EQ(getkey(), 'Q');
    EXPECT_EQ(console(), "Q\r\n");
}

// Right would be "M", F10 "D", F9 "C", Up "H": an extended key is one key
// that is no letter, and what comes after it is the next answer.
TEST_F(InputTest, ExtendedKeyAnswersAOneKeyQuestionAsOneKeyThatIsNoLetter) {
    for (const char* key : {"\x1b[C", "\x1b[21~", "\x1b[20~", "\x1b[A", "\x1bOP",
                            "\x1b"
                            "b"}) {
        // The trace leaves out the leading ESC, which a terminal would act on when a failure is
        // printed.
        SCOPED_TRACE(key + 1);
        type(std::string(key) + "x");
        EXPECT_EQ(getkey(), 0);
        EXPECT_EQ(console(), "\r\n");
        EXPECT_EQ(getkey(), 'X');
        EXPECT_EQ(console(), "X\r\n");
    }
}

TEST_F(InputTest, ExtendedKeyAtAnyKeyLeavesNothingForTheNextQuestion) {
    // Each pause must take one whole extended key and leave the letter behind it to the getkey
    // that follows.
    type(
        "\x1b[C"
        "x"
        "\x1b[21~"
        "y"
        "\x1b[A"
        "z");
    message("Wait", kMsgNoBeep);
    EXPECT_EQ(getkey(), 'X');
    more();
    EXPECT_EQ(getkey(), 'Y');
    menuwait();
    EXPECT_EQ(getkey(), 'Z');
}

TEST_F(InputTest, YesnoWithoutDefaultAsksAgain) {
    // With no default a blank stands under the cursor, and Enter is refused. The echo of Enter
    // ends the line, and the new question starts with a line feed of its own, hence two line ends.
    type("\ry");
    EXPECT_EQ(yesno(-1), 1);
    EXPECT_EQ(console(), " \b\r\n\r\nY or N answer required:  \bY\r\n");
}

TEST_F(InputTest, YesnoTakesDefaultOnEnter) {
    type("\r");
    EXPECT_EQ(yesno(1), 1);
    EXPECT_EQ(console(), "Y\b\r\n");
    type("\r");
    EXPECT_EQ(yesno(0), 0);
    EXPECT_EQ(console(), "N\b\r\n");
    // A wrong answer does not use up the default: Y is offered again under the second question.
    type("xn");
    EXPECT_EQ(yesno(1), 0);
    EXPECT_EQ(console(), "Y\bX\r\n\r\nY or N answer required: Y\bN\r\n");
}

struct RawCase {
    const char* keys;
    int plain;   // ibmpf clear
    int ibm;     // ibmpf set
};

TEST_F(InputTest, RawkeyRenumbersFunctionKeysForIbmLayout) {
    // With ibmpf set, scan codes 0x3c to 0x43 are mapped, so F2 goes from 0x3c00 to 0x4000. F1
    // (0x3b) and F10 (0x44) lie outside that range and stay, as do arrows, letters and Alt keys.
    const RawCase cases[] = {
        {"\x1bOP", 0x3b00, 0x3b00},
        {"\x1bOQ", 0x3c00, 0x4000},
        {"\x1bOR", 0x3d00, 0x3c00},
        {"\x1bOS", 0x3e00, 0x4100},
        {"\x1b[15~", 0x3f00, 0x3d00},
        {"\x1b[17~", 0x4000, 0x4200},
        {"\x1b[18~", 0x4100, 0x3e00},
        {"\x1b[19~", 0x4200, 0x4300},
        {"\x1b[20~", 0x4300, 0x3f00},
        {"\x1b[21~", 0x4400, 0x4400},
        {"\x1b[A", 0x4800, 0x4800},
        {"a", 'a', 'a'},
        {"\x1b"
         "b",
         0x3000, 0x3000},
    };
    for (const RawCase& c : cases) {
        SCOPED_TRACE(c.keys + 1);
        conf.ibmpf = 0;
        type(c.keys);
        EXPECT_EQ(rawkey(), c.plain);
        conf.ibmpf = 1;
        type(c.keys);
        EXPECT_EQ(rawkey(), c.ibm);
    }
    // rawkey echoes nothing; showing the key is left to its caller.
    EXPECT_EQ(console(), "");
}

TEST_F(InputTest, RawkeyShowsDirectVideoBeforeWaiting) {
    std::string terminal;
    term_discard_output(false);
    term_capture_output(&terminal);
    use_direct_video();
    putstr("ESC to abort", 1);
    type("\x1b");
    EXPECT_EQ(rawkey(), 0x1b);
    term_capture_output(nullptr);
    EXPECT_NE(terminal.find("ESC to abort"), std::string::npos) << terminal;
    // The text fills columns 1 to 12 of the first row, so the cursor has to stand in column 13
    // before the wait begins.
    EXPECT_NE(terminal.find("\x1b[1;13H"), std::string::npos) << terminal;
}

struct NumberCase {
    const char* keys;
    int32_t value;
};

TEST_F(InputTest, GetnumberReadsLeadingNumber) {
    // strtol skips leading blanks, takes a sign and stops at the first other character, so "12AB"
    // is 12. Nine digits are the most that getname's capacity of 10 lets in.
    const NumberCase cases[] = {
        {"\r", 2}, {"5\r", 5}, {"12AB\r", 12}, {"-7\r", -7}, {" 3\r", 3}, {"+8\r", 8}, {"999999999\r", 999999999},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.keys);
        type(c.keys);
        EXPECT_EQ(getnumber(2), c.value);
        EXPECT_EQ(aborted, 0);
    }
}

TEST_F(InputTest, GetnumberShowsDefaultUnderCursor) {
    type("5\r");
    EXPECT_EQ(getnumber(-30), 5);
    // putlong returns 3 for "-30", which gives three steps back; the first typed key then clears
    // the default.
    EXPECT_EQ(console(), ": -30\b\b\b\x1b[K5\r\n");
}

TEST_F(InputTest, GetnumberAsksAgainForNonNumber) {
    // A lone minus sign is no number either. The complaint does not wait for a key, or it would
    // swallow the first key of the next try.
    type("X\r-\r5\r");
    EXPECT_EQ(getnumber(2), 5);
    const std::string again =
        "\a\r\n" + kHigh + "Must enter a number (or just hit return for default)" + kNorm + "\x1b[K";
    EXPECT_EQ(console(), ": 2\b\x1b[KX\r\n" + again + ": 2\b\x1b[K-\r\n" + again + ": 2\b\x1b[K5\r\n");
}

TEST_F(InputTest, GetnumberEscapeGivesDefaultAndAborted) {
    // The 4 typed before ESC is thrown away with the line, so the default comes back and only
    // `aborted` shows the difference.
    type("4\x1b");
    EXPECT_EQ(getnumber(2), 2);
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(console(), ": 2\b\x1b[K4*** Command aborted ***\r\n");
}

uint16_t console_info() {
    uint16_t info = 0;
    EXPECT_EQ(dos_getdevinfo(1, &info), 0);
    return info;
}

TEST_F(InputTest, ConsolemodeNeedsRawmodeSetting) {
    uint16_t start = console_info();
    consolemode(1);
    EXPECT_EQ(console_info(), start);
    // Restoring depends on a saved state, not on the rawmode setting, and the refused call above
    // saved none.
    consolemode(2);   // nothing was saved yet
    EXPECT_EQ(console_info(), start);
    EXPECT_EQ(console(), "");
}

TEST_F(InputTest, ConsolemodeSwitchesRawBitAndRestoresFirstState) {
    ASSERT_EQ(dos_setdevinfo(1, 0x00f3), 0);   // raw when the program started
    conf.rawmode = 1;
    // Clearing bit 0x20 turns 0xf3 into 0xd3. This first call also saves 0xf3, and the later ones
    // must not overwrite it.
    consolemode(0);
    EXPECT_EQ(console_info() & 0xff, 0xd3);
    consolemode(1);
    EXPECT_EQ(console_info() & 0xff, 0xf3);
    consolemode(0);
    EXPECT_EQ(console_info() & 0xff, 0xd3);
    // Restoring has to work even when the setting was switched off in the meantime.
    conf.rawmode = 0;
    consolemode(2);
    EXPECT_EQ(console_info() & 0xff, 0xf3);
    EXPECT_EQ(console(), "");
}

}   // namespace
