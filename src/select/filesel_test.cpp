/*
 * Runs the selection dialog on scripted keystrokes and checks what it returns, shows and keeps,
 * and that the core budget is whole afterwards. A script is one string: the option line, then the
 * answers in the order the options were typed, with \r for Enter and \x1b for Esc. Two tables
 * cover selections that succeed and dialogs that fail; the later tests take a line without
 * numbers, rejected dates, the notices and archive containers one by one. Expected files are given
 * by their index in the catalogue.
 */
#include "select/filesel.h"

#include <algorithm>

#include "names/lists.h"
#include "testsupport/selcat.h"

namespace {

// The last line of the menu, so that tests compare only the dialogue and not the menu text.
const char kMenuEnd[] = "ESC to abort:\r\n";

// What the dialog showed after its menu.
std::string answers(const std::string& shown) {
    size_t end = shown.find(kMenuEnd);
    // sizeof counts the terminating null, hence the - 1. Without the marker the whole output comes
    // back, so a failed comparison shows it.
    return end == std::string::npos ? shown : shown.substr(end + sizeof kMenuEnd - 1);
}

class FileSelectTest : public SelectTest {
  protected:
    int select(const std::string& keys) { return dialog(selectfiles, keys); }
};

// Options combine by narrowing: each one can only remove files. "1 3" with *.COM and WORK keeps
// what both allow, {3, 5, 9, 11} and {0..7}, so {3, 5}.
TEST_F(FileSelectTest, EachOptionAloneAndTogether) {
    // Option 0 adds no condition, repeated separators count as one, and "3x" is read as 3 because
    // only the leading number of a token is used. In the dates, 05 counts as later than 99,
    // otherwise 1/1/99 to 12/31/05 would be empty.
    const Selection cases[] = {
        {"\r", all()},
        {"0\r", all()},
        {"1\r*.COM\r\r", {3, 5, 9, 11}},
        {"1\r*.*\r\r", all()},   // comment records too
        {"1\r*\r\r", {0, 1, 4, 8, 12}},
        {"1\rWS.COM\r*.DOC\r\r", {5, 7, 11}},
        {"2\r\\UTIL\r", {1, 2, 3, 4}},   // members by their ARC file
        {"2\r\\GAMES\r", {9, 10}},
        {"3\rWORK\r", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"3\rWORKS\r", {8, 9, 10}},
        {"3\rWO*\r", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"3\r*ORK\r", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},   // a leading star is not padded
        {"4\r*\r", {0, 1, 5, 6, 7, 9}},
        {"4\r\r", {2, 3, 4, 8, 10, 11, 12}},
        {"4\rWORD*\r", {5}},
        {"5\rBUSINESS\r", {0, 5, 7}},
        {"5\rGAMES\r", {9, 11}},
        {"5\r\r", {3, 4, 6, 8, 10, 12}},
        {"6\r1/1/88\r12/31/88\r", {6, 7, 12}},
        {"6\r1/1/99\r12/31/05\r", {3, 4, 9}},
        {"7\r\r\r", allbut({7})},
        {"7\r1000\r10000\r", {6, 9, 10}},
        {"8\r", allbut({4, 7})},
        {"9\r", allbut({3, 4})},
        {"10\r", {2, 3, 4, 10}},
        {"9,10\r", {2, 10}},
        {"11\r*.COM\r\r", allbut({3, 5, 9, 11})},
        {"12\r\\UTIL\r", allbut({1, 2, 3, 4})},
        {"12\r\\GAMES\r", allbut({9, 10})},
        {"13\rWORK\r", {8, 9, 10, 11, 12}},
        {"13\rWO*\r", {11, 12}},
        {"14\r\r", all()},
        {"14\r*\r", {2, 3, 4, 8, 10, 11, 12}},
        {"15\r\r", all()},
        {"15\rBUSINESS\r", allbut({0, 5, 7})},
        {"4,14\r\r\r", {2, 3, 4, 8, 10, 11, 12}},
        {"1 3\r*.COM\r\rWORK\r", {3, 5}},
        {"1,,3\r*.COM\r\rWORK\r", {3, 5}},
        {"0,1\r*.COM\r\r", {3, 5, 9, 11}},
        {"3,9,11\rWORK\r*.DOC\r\r", {0, 1, 2, 5, 6}},
        {"3x\rWORK\r", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"7\r\x1b\x1b", allbut({7})},   // Esc takes the default
        {"0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 "
         "15\r*.*\r\r\\*\r*\r\r*\r1/1/80\r12/31/99\r\r\rX.*\r\r\\GAMES\rGAMES\r\rBUS*\r",
         {2}},
    };
    // Two specs and the empty line that ends the list, typed before GET_LIST() reads them. Option
    // 8 uses them: file 7 goes by *.DOC and file 4 by README.
    type("*.DOC\rREADME\r\r");
    conf.exceptlist = GET_LIST();
    for (const Selection& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(select(c.keys), 0) << shown;
        EXPECT_EQ(kept(), c.kept);
        // The spec lists and texts typed for a case must be given back even when the selection
        // succeeds.
        EXPECT_EQ(coreleft(), before);
    }
}

// Every way the dialog fails: the option line, the questions, and nothing
// left to list. Nothing is selected and the budget is whole again.
TEST_F(FileSelectTest, RefusalsShowTheirMessagesAndFreeEverything) {
    // A final x answers "hit any key"; the Esc cases have no such pause. Seventeen numbers or a
    // token without a number are refused before any question, but a duplicate or an illegal number
    // only when its turn comes: "2 16" asks for the subdirectory first.
    const Refusal cases[] = {
        {"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0\rx",
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0\r\n\a\r\nToo many selection options - hit any key"},
        {"16\rx", "16\r\n\a\r\nIllegal selection option 16 - hit any key"},
        {"-1\rx", "-1\r\n\a\r\nIllegal selection option -1 - hit any key"},
        {"x3\rx", "x3\r\n\a\r\nError, bad selection option x3 - hit any key"},
        {"1,3,1\r*.COM\r\rWORK\rx",
         "1,3,1\r\nEnter file selection specs (one per line):\r\nFilespec: *.COM\r\nFilespec: \r\n"
         "Enter disk name: WORK\r\n\a\r\nDuplicate selection option 1 - hit any key"},
        {"2 16\r\\UTIL\rx",
         "2 16\r\nEnter subdirectory name (with leading \\): \\UTIL\r\n\a\r\nIllegal selection option 16 - hit any "
         "key"},
        {"\x1b", "*** Command aborted ***\r\n"},
        {"1\r\r", "1\r\nEnter file selection specs (one per line):\r\nFilespec: \r\n"},
        {"11\r*.COM\r\x1b",
         "11\r\nEnter file rejection specs (one per line):\r\nFilespec: *.COM\r\nFilespec: *** Command aborted "
         "***\r\n"},
        {"2\r\r", "2\r\nEnter subdirectory name (with leading \\): \r\n"},
        {"12\r\x1b", "12\r\nEnter subdirectory rejection name (with leading \\):\r\n*** Command aborted ***\r\n"},
        {"3\r\r", "3\r\nEnter disk name: \r\n"},
        {"13\r\r", "13\r\nEnter disk rejection name: \r\n"},
        {"4\r\x1b", "4\r\nEnter comment (* matches any, return matches none): *** Command aborted ***\r\n"},
        {"5\r\x1b", "5\r\nEnter category (* matches any, return matches none): *** Command aborted ***\r\n"},
        {"14\r\x1b",
         "14\r\nEnter comment to reject (* matches any, return matches none):\r\n*** Command aborted ***\r\n"},
        {"15\r\x1b",
         "15\r\nEnter category to reject (* matches any, return matches none):\r\n*** Command aborted ***\r\n"},
        {"6\r\r", "6\r\nEnter earliest date (MM/DD/YY): \r\n"},
        {"6\r1/1/88\r\x1b",
         "6\r\nEnter earliest date (MM/DD/YY): 1/1/88\r\nEnter latest date (MM/DD/YY): *** Command aborted ***\r\n"},
        {"6\r1/1\r\x1b",
         "6\r\nEnter earliest date (MM/DD/YY): 1/1\r\n\a\r\nEnter the date as MM/DD/YY\r\n"
         "Enter earliest date (MM/DD/YY): *** Command aborted ***\r\n"},
        {"1,4\rNOSUCH.*\r\r\rx",
         "1,4\r\nEnter file selection specs (one per line):\r\nFilespec: NOSUCH.*\r\nFilespec: \r\n"
         "Enter comment (* matches any, return matches none): \r\nSelecting...\r\n\r\n"
         "No files match selection criteria - hit any key"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.keys);
        // Cleared for each case, so that a count left by an earlier selection can't disturb the
        // check below.
        nselected = 0;
        EXPECT_EQ(select(c.keys), 1);
        EXPECT_EQ(answers(shown), c.shown);
        EXPECT_EQ(nselected, 0);
        EXPECT_EQ(coreleft(), before);
    }
}

// strtok finds no token in such a line, so the count stays 0 and readoptions() calls what(),
// unlike an empty line, which stands for option 0.
TEST_F(FileSelectTest, ALineOfSeparatorsOnlyIsNotUnderstood) {
    console();
    // selectfiles() is called directly here, so the test takes the baseline itself.
    before = coreleft();
    type(" ,, ,\r");
    EXPECT_THROW(selectfiles(), InputEnded);   // "What?" flushes the keys and waits
    EXPECT_EQ(answers(plain(console())), " ,, ,\r\n\a\r\nWhat? - hit any key");
    // The typed line is still held when the exception passes through readoptions(), and has to be
    // freed on the way out.
    EXPECT_EQ(coreleft(), before);
}

// A rejected date repeats only its own question; an earliest date already accepted stands. Refused
// are a missing month and day, a four-digit year, month 13, dashes and day 32.
TEST_F(FileSelectTest, ABadDateIsAskedAgain) {
    EXPECT_EQ(select("6\r88\r1/1/1988\r13/1/88\r1/1/88\r12-31-88\r2/32/88\r12/31/88\r"), 0);
    EXPECT_EQ(kept(), Indices({6, 7, 12}));
    const std::string again = "\r\n\a\r\nEnter the date as MM/DD/YY\r\n";
    EXPECT_EQ(answers(shown),
              "6\r\nEnter earliest date (MM/DD/YY): 88" + again + "Enter earliest date (MM/DD/YY): 1/1/1988" + again +
                  "Enter earliest date (MM/DD/YY): 13/1/88" + again + "Enter earliest date (MM/DD/YY): 1/1/88\r\n" +
                  "Enter latest date (MM/DD/YY): 12-31-88" + again + "Enter latest date (MM/DD/YY): 2/32/88" + again +
                  "Enter latest date (MM/DD/YY): 12/31/88\r\nSelecting...\r\n");
}

TEST_F(FileSelectTest, TheQuestionsAndNoticesAsShown) {
    // Enter takes the minimum of 0 and Esc the maximum of 1000000. Esc prints the abort notice
    // here, yet the dialog goes on and returns 0.
    EXPECT_EQ(select("7,8,9,10\r\r\x1b"), 0);
    // Each default is followed by as many backspaces as it has digits, one for 0 and seven for
    // 1000000, so that typing starts over it. Options 8, 9 and 10 ask nothing and only print a
    // notice.
    EXPECT_EQ(answers(shown),
              "7,8,9,10\r\nEnter minimum file size: : 0\b\r\nEnter maximum file size: : 1000000\b\b\b\b\b\b\b"
              "*** Command aborted ***\r\n"
              "Configured exceptions will be excluded\r\nMembers of ARC files will be excluded\r\n"
              "Only ARC files and members will be included\r\nSelecting...\r\n");
    // Option 10 alone leaves {2, 3, 4, 10}, and option 9 then takes out the members 3 and 4.
    EXPECT_EQ(kept(), Indices({2, 10}));
}

// Option 10 keeps the containers of members whatever their extension,
// found by the members' own pointers, and .ARC files without members.
TEST_F(FileSelectTest, OnlyArchivesAndMembersKeepsEveryContainer) {
    // Indices count the file, arc and member lines from 0. For a member written as a file line,
    // dir holds the index of its container: 0 is GAMES.ZIP, while 99 lies beyond the eight
    // entries.
    mkcat("ARCS.DIR", R"(
disk WORK
file GAMES.ZIP 100 1990-01-01                   # 0, the container of 5
file PLAIN.ZIP 100 1990-01-01
arc TOOLS.ARC 100 1990-01-01
member A.COM 1 1990-01-01                       # 3
file OLD.ARC 1 1990-01-01
file DOOM.EXE 1 1990-01-01 disk=0x8000 dir=0    # 5, a member apart from its container
file B.COM 1 1990-01-01
file LOST.COM 1 1990-01-01 disk=0x8000 dir=99   # 7, a member of a container that is not there
)");
    load("C:\\ARCS.DIR");
    EXPECT_EQ(select("10\r"), 0);
    // PLAIN.ZIP (1) drops out because no member points to it, and B.COM (6) because it is neither
    // a member nor an archive.
    EXPECT_EQ(kept(), Indices({0, 2, 3, 4, 5, 7}));
    EXPECT_EQ(select("9,10\r"), 0);
    // Option 9 removes the members 3, 5 and 7, but GAMES.ZIP stays: it counts as a container even
    // when its only member is excluded.
    EXPECT_EQ(kept(), Indices({0, 2, 4}));
}

}   // namespace
