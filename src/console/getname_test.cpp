#include <cstring>
#include <string>

#include "console/getname.h"
#include "state/categories.h"
#include "testsupport/dialog.h"

namespace {

const std::string kClear = "\x1b[K";   // clear to line end (DOS calls)

class GetnameTest : public DialogTest {
  protected:
    void SetUp() override {
        // The base class sets up the console first; initcats then fills in the category names that
        // the Alt+letter cases expect.
        DialogTest::SetUp();
        initcats();
    }

    // The line typed with `keys`, "<none>" when getname returned none.
    static std::string line(const std::string& keys, int capacity = 13, int upper = 1) {
        type(keys);
        CoreStr got = getname(capacity, upper);
        return got ? std::string(got.get()) : "<none>";
    }
};

TEST_F(GetnameTest, CapacityLeavesRoomForTerminator) {
    // Capacity 13 holds 12 letters, so the 13th, m, only beeps and Enter still ends the line.
    EXPECT_EQ(line("abcdefghijklm\r", 13, 0), "abcdefghijkl");
    EXPECT_EQ(console(), kClear + "abcdefghijkl\a\r\n");
    EXPECT_EQ(aborted, 0);
}

TEST_F(GetnameTest, ErasedLineIsNoneWithoutAbort) {
    // Set beforehand to show that getname itself clears the flag on a line that was not aborted.
    aborted = 1;
    EXPECT_EQ(line("a\x7f\r"), "<none>");
    EXPECT_EQ(aborted, 0);
    EXPECT_EQ(console(), kClear + "A\b \b\r\n");
}

TEST_F(GetnameTest, BackspaceOnEmptyLineIsSilentControlKeysBeep) {
    EXPECT_EQ(line("\x7f\t\x01x\r"), "X");
    // The line stays empty until x, so each of the four keys clears to the line end first; Tab and
    // Ctrl-A then beep.
    EXPECT_EQ(console(), kClear + kClear + "\a" + kClear + "\a" + kClear + "X\r\n");
}

struct KeysCase {
    const char* keys;
    int capacity;
    int upper;
    std::string result;
};

TEST_F(GetnameTest, KeysAndCategoriesMakeTheLine) {
    // In the Gamee case the category gives "Games", s makes it "Gamess", two Backspaces leave
    // "Game" and e completes it. With capacity 1 both letters beep and the line stays empty.
    const KeysCase cases[] = {
        {"x \x1b"
         "b\r",
         13, 1, "X BUSINESS"},
        {"x \x1b"
         "B\r",
         13, 0, "x Business"},
        {"ab\x1bw\r", 6, 0, "abWor"},      // cut to the room left
        {"abcde\x1bw\r", 6, 0, "abcde"},   // no room at all
        {"\x1bq\x1b"
         "a\x1b[Ac\r",
         13, 1, "C"},   // empty categories and Up do nothing
        {"\x1bgs\x7f\x7f"
         "e\r",
         13, 0, "Gamee"},
        {"Caf\xc3\xa9\r", 13, 0, "Caf\x82"},   // PC character set
        {"\r", 13, 1, "<none>"},
        {"ab\r", 1, 1, "<none>"},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(line(c.keys, c.capacity, c.upper), c.result);
        EXPECT_EQ(aborted, 0);
        // Keys a failed case left unread would otherwise become the input of the next one.
        dos_flushkb();
    }
}

TEST_F(GetnameTest, CategoryIsShownAndLineCleared) {
    EXPECT_EQ(line("x\x1b"
                   "u\r"),
              "XUTILITIES");
    // The first clear comes from typing x on an empty line, the second follows the inserted
    // category.
    EXPECT_EQ(console(), kClear + "XUTILITIES" + kClear + "\r\n");
    EXPECT_EQ(line("\x1bq\r"), "<none>");
    EXPECT_EQ(console(), "\a\r\n");
}

TEST_F(GetnameTest, EscapeAbortsTheCommand) {
    EXPECT_EQ(line("ab\x1b"), "<none>");
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(console(), kClear + "AB*** Command aborted ***\r\n");
}

TEST_F(GetnameTest, OutOfMemory) {
    // One byte less than the default capacity of 13, so the buffer cannot be had. The x is the key
    // that the message waits for, not input of the line.
    core_setbudget(12);
    EXPECT_EQ(line("x"), "<none>");
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(console(), "\a\r\n\x1b[1;37;40mOut of memory in getname\x1b[0;37;40m" + kClear +
                             "\x1b[1;37;40m - hit any key\x1b[0;37;40m");
    core_setbudget(13);
    EXPECT_EQ(line("ok\r"), "OK");
}

TEST_F(GetnameTest, FirstKeyRemovesShownDefault) {
    use_direct_video();
    putstr("Name: DEFAULT", 1);
    // Column 6, just behind "Name: ", at two bytes a cell. Enter does not pass through type_key,
    // so the default stays on the screen.
    cursorpos = 6 * 2;
    EXPECT_EQ(line("\r"), "<none>");
    EXPECT_EQ(row(0), "Name: DEFAULT");

    cursorpos = 6 * 2;
    EXPECT_EQ(line("ne\x7fw\r"), "NW");
    EXPECT_EQ(row(0), "Name: NW");
    EXPECT_EQ(cursorpos, 160);
}

}   // namespace
