#include "config/drives.h"

#include <gtest/gtest.h>

#include "config/defaults.h"
#include "testsupport/dialog.h"

namespace {

const char kFirst[] = "Enter first disk drive to be used for diskette indexing? ";
const char kSecond[] = "Enter second disk drive to be used for diskette indexing? ";
// The leading line end is the empty line that setdrives puts between the last answer and the note.
const char kNote[] =
    "\r\nNote: this does not change the logged drive\r\n"
    "(the drive used for Get/Write if not explicitly specified).\r\n";

class Drives : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        defconf();
        console();
    }
};

TEST_F(Drives, LowerCaseLettersGiveTheDriveAndItsPattern) {
    type("bc");
    setdrives();
    EXPECT_EQ(console(), std::string(kFirst) + "B\r\n" + kSecond + "C\r\n" + kNote);
    EXPECT_STREQ(conf.idxdrive[0], "B:\\");
    EXPECT_STREQ(conf.idxspec[0], "B:\\*.*");
    EXPECT_STREQ(conf.idxdrive[1], "C:\\");
    EXPECT_STREQ(conf.idxspec[1], "C:\\*.*");
}

// The keys are written as two literals because a hex escape takes in every hex digit after it;
// joined, "1dd" would become part of the escape.
TEST_F(Drives, ADigitEnterOrEscapeIsAskedAgainForTheSameDrive) {
    // A lone ESC is one that no letter follows.
    type(
        "7\r\x1b"
        "1dd");
    setdrives();
    std::string refused = "\r\nMust be a letter\r\n";
    EXPECT_EQ(console(), std::string(kFirst) + "7\r\n" + refused + kFirst + "\r\n" + refused + kFirst + "^[\r\n" +
                             refused + kFirst + "1\r\n" + refused + kFirst + "D\r\n" + kSecond + "D\r\n" + kNote);
    EXPECT_STREQ(conf.idxdrive[0], "D:\\");
    EXPECT_STREQ(conf.idxspec[0], "D:\\*.*");
}

TEST_F(Drives, TheSameLetterTwiceIsTakenAndTheDefaultsAreDriveA) {
    EXPECT_STREQ(conf.idxdrive[0], "A:\\");
    EXPECT_STREQ(conf.idxdrive[1], "A:\\");
    EXPECT_STREQ(conf.idxspec[1], "A:\\*.*");
    // The second drive is not compared with the first, so one letter may serve for both.
    type("zz");
    setdrives();
    EXPECT_STREQ(conf.idxdrive[0], "Z:\\");
    EXPECT_STREQ(conf.idxdrive[1], "Z:\\");
}

}   // namespace
