/*
 * Compares the display of the configuration with the text expected, read back either from the rows
 * of direct video or from the characters sent through DOS calls. The fixture sets the defaults
 * before each test, and a test then changes the fields of conf it is about before it calls
 * showconf. Direct video shows rows and attributes; the DOS stream also shows trailing blanks,
 * line ends and escape sequences. Between them the tests cover the wording of both states of a
 * setting, the line breaks in the two lists, and the start with and without a cleared screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/defaults.h"
#include "config/review.h"
#include "names/lists.h"
#include "testsupport/catfixture.h"

namespace {

class Display : public CatalogueTest {
  protected:
    // The defaults go in after the base class has set up, and the last call takes away the output
    // so far, so that a test's own console() begins with what showconf wrote.
    void SetUp() override {
        CatalogueTest::SetUp();
        defconf();
        console();
    }

    // Every row of direct video down to the last one written.
    static std::string screen() {
        std::string all;
        for (int r = 0; r < 25; ++r) all += row(r) + "\n";
        // Empty rows at the end are cut off, those in between stay. On a blank screen the search
        // finds nothing and returns npos; adding 1 wraps to 0, and the whole string is erased.
        return all.erase(all.find_last_not_of('\n') + 1);
    }

    // Replaces the exception list by the given entries in the order given. The old list is freed
    // and the head cleared first, so an empty argument leaves the null pointer that showconf
    // reports as an empty list.
    static void exceptions(const std::vector<const char*>& specs) {
        freelist(conf.exceptlist);
        conf.exceptlist = nullptr;
        FileSpec** tail = &conf.exceptlist;
        for (const char* spec : specs) {
            *tail = newspec();
            splitspec(spec, *tail);
            // Moves on to the link inside the new node, so the next entry is appended without a
            // walk through the list.
            tail = &(*tail)->next;
        }
    }
};

// Compares the whole screen, so a line added, dropped or moved in showconf shows up here. The row
// numbers in the attribute checks below also depend on the count of lines above the colour sample.
TEST_F(Display, DefaultsOnTheColourAdapter) {
    use_direct_video(2);
    showconf(true);
    EXPECT_EQ(screen(),
              "Current configuration info:\n"
              "  Disks to be indexed will be read alternately from drive(s) A and A\n"
              "  Limit of   3000 files\n"
              "              600 subdirectories\n"
              "              300 disks\n"
              "  Information will not be extracted from .ARC files\n"
              "  .BAK files will be created if necessary\n"
              "  Printer is 80 columns wide with 60 printable lines per page\n"
              "  Allow 0 columns for left margin\n"
              "  Screen I/O uses direct video writes\n"
              "  All information will be printed on one line if possible\n"
              "  Information printed for each file:\n"
              "    Name, size, date, time (with secs), volume, subdirectory\n"
              "    .ARC file name, comment, category\n"
              "  Dates are printed as mm/dd/yy\n"
              "  Printing will not pause at page breaks\n"
              "  Menu display on (non-expert mode)\n"
              "  PF key layout matches IBM PC\n"
              "  Screen colors: Normal text  Highlights  Status\n"
              "  Exceptions list: COMMAND.COM");
    // The colour sample: each word in its own slot's attribute.
    EXPECT_EQ(attr_at(18, 28), normattr);
    // The text before the sample fills columns 0 to 28. " Highlights " with its blanks takes the
    // 12 columns 29 to 40, and " Status " the 8 columns 41 to 48. Checking both edges of each word
    // shows that the blanks around it carry its colour too.
    EXPECT_EQ(attr_at(18, 29), highattr);
    EXPECT_EQ(attr_at(18, 40), highattr);
    EXPECT_EQ(attr_at(18, 41), statattr);
    EXPECT_EQ(attr_at(18, 48), statattr);
    EXPECT_EQ(attr_at(18, 49), normattr);
}

// Turns the two-way settings away from the defaults and leaves direct video off, so the raw-mode
// text can appear. The widest limit and a negative printer width show how the numbers are set out.
TEST_F(Display, EveryOtherVariantThroughDosCallsInRawMode) {
    conf.idxdrive[0][0] = 'B';
    conf.idxdrive[1][0] = 'C';
    conf.maxnf = 16379;
    conf.maxns = 1;
    conf.maxnv = 2;
    conf.arcinfo = 1;
    conf.makebak = 0;
    conf.prwidth = -1;
    conf.prlines = 66;
    conf.lmargin = 5;
    conf.rawmode = 1;
    conf.truncate = 1;
    conf.dupflag = 1;
    // Leaves only the duplicate flag, date and comment. With the archive name off, the comment
    // stays on the line of the name.
    conf.prsize = conf.prtime = conf.prsecs = conf.prvol = conf.prdir = conf.prarc = conf.prcategory = 0;
    conf.datestyle = 3;
    conf.pagepause = conf.expert = 1;
    conf.ibmpf = 0;
    // Five entries, one more than a line holds, so the last goes under the first. "X" has no
    // extension and is shown as "X." because the dot is written for every entry.
    exceptions({"A.B", "*.BAK", "READ*.*", "X", "Z.TXT"});
    showconf(true);
    // Kept in a string because the text is compared without its escape sequences first and the
    // sequences themselves are looked at after.
    const std::string shown = console();
    EXPECT_EQ(plain(shown),
              "Current configuration info:\r\n"
              "  Disks to be indexed will be read alternately from drive(s) B and C\r\n"
              "  Limit of  16379 files\r\n"
              "                1 subdirectories\r\n"
              "                2 disks\r\n"
              "  Information will be extracted from .ARC files\r\n"
              "  .BAK files will not be created\r\n"
              "  Printer is -1 columns wide with 66 printable lines per page\r\n"
              "  Allow 5 columns for left margin\r\n"
              "  Screen I/O uses DOS calls (raw mode)\r\n"
              "  All information will be printed on one line if possible\r\n"
              "  Long lines will be truncated\r\n"
              "  Information printed for each file:\r\n"
              "    Name, dup. flag, date, comment\r\n"
              "  Dates are printed as 01-Jan-87\r\n"
              "  Printing will pause at page breaks\r\n"
              "  Menu display off (expert mode)\r\n"
              "  Alternate PF key layout\r\n"
              "  Screen colors: Normal text  Highlights  Status \r\n"
              "  Exceptions list: A.B  *.BAK  READ*.*  X.  \r\n"
              "                   Z.TXT  \r\n");
    // Cursor home and erase screen, 3 and 4 characters, must come before any text.
    EXPECT_EQ(shown.substr(0, 7), "\x1b[H\x1b[2J");
    // Each slot's sequence stands directly before its word, and the normal colours return before
    // the line ends.
    EXPECT_NE(shown.find("Normal text \x1b[1;37;40m Highlights \x1b[0;30;47m Status \x1b[0;37;40m\r\n"),
              std::string::npos);
}

// With every optional field off but the archive name, the name stands alone on its line, since the
// archive name starts a new one even when there is room.
TEST_F(Display, SeparateLinesArcNameAloneAndNoExceptionsOnMonochrome) {
    use_direct_video(1);
    conf.oneline = 0;
    conf.prsize = conf.prdate = conf.prtime = conf.prsecs = conf.prvol = conf.prdir = 0;
    conf.prcomment = conf.prcategory = 0;
    conf.datestyle = 2;
    exceptions({});
    showconf(true);
    EXPECT_EQ(screen(),
              "Current configuration info:\n"
              "  Disks to be indexed will be read alternately from drive(s) A and A\n"
              "  Limit of   3000 files\n"
              "              600 subdirectories\n"
              "              300 disks\n"
              "  Information will not be extracted from .ARC files\n"
              "  .BAK files will be created if necessary\n"
              "  Printer is 80 columns wide with 60 printable lines per page\n"
              "  Allow 0 columns for left margin\n"
              "  Screen I/O uses direct video writes\n"
              "  Comments and categories, if printed, will be on separate lines\n"
              "  Information printed for each file:\n"
              "    Name\n"
              "    .ARC file name\n"
              "  Dates are printed as yy/mm/dd\n"
              "  Printing will not pause at page breaks\n"
              "  Menu display on (non-expert mode)\n"
              "  PF key layout matches IBM PC\n"
              "  Screen colors: Normal text  Highlights  Status\n"
              "Exception list is empty");
}

// The longest field line that still fits: 60 characters up to the subdirectory, 69 with the
// comment and 79 with the category, which is exactly the limit.
TEST_F(Display, WithoutArcNameCommentAndCategoryStayOnTheFirstLine) {
    conf.prarc = 0;
    conf.datestyle = 1;
    exceptions({"A.A", "B.B", "C.C", "D.D"});
    showconf(true);
    const std::string shown = plain(console());
    EXPECT_NE(shown.find("\r\n    Name, size, date, time (with secs), volume, subdirectory, comment, category\r\n"
                         "  Dates are printed as dd/mm/yy\r\n"),
              std::string::npos)
        << shown;
    // Four entries fill the first line and start no second one.
    EXPECT_NE(shown.find("  Exceptions list: A.A  B.B  C.C  D.D  \r\n"), std::string::npos) << shown;
    // The last 7 characters of the output are the fourth entry, its two blanks and one line end,
    // so no second line was begun.
    EXPECT_EQ(shown.substr(shown.size() - 7), "D.D  \r\n") << shown;
}

// The fields lines as an 80-column screen shows them.
struct FieldsCase {
    // A plain function pointer is enough, as the lambdas capture nothing and change only the
    // global conf.
    void (*set)();
    const char* shown;
};

TEST_F(Display, FieldListsBreakBeforeTheEightiethColumnAndSecondsGoWithTheTime) {
    // With the duplicate flag on, the line reaches 71 characters at the subdirectory and the
    // comment would make 80. Without the volume it is 63, the comment makes 72 and the category
    // would make 82. Without the time it is 53, and both fit at 72.
    const FieldsCase cases[] = {
        {[] { conf.prarc = 0; },
         "    Name, dup. flag, size, date, time (with secs), volume, subdirectory\n"
         "    comment, category"},
        {[] { conf.prarc = conf.prvol = 0; },
         "    Name, dup. flag, size, date, time (with secs), subdirectory, comment\n"
         "    category"},
        {[] {},
         "    Name, dup. flag, size, date, time (with secs), volume, subdirectory\n"
         "    .ARC file name, comment, category"},
        {[] { conf.prarc = conf.prtime = 0; },   // seconds on, but no time to show them
         "    Name, dup. flag, size, date, volume, subdirectory, comment, category"},
    };
    use_direct_video(2);
    for (const FieldsCase& c : cases) {
        SCOPED_TRACE(c.shown);
        // The defaults are set again for each case, so what one case switches off does not carry
        // over to the next. The duplicate flag is off by default and is turned on before the case
        // makes its own changes.
        defconf();
        conf.dupflag = 1;
        c.set();
        showconf(true);
        const std::string all = screen();
        const std::string before = "  Information printed for each file:\n", after = "\n  Dates are printed as";
        size_t from = all.find(before), to = all.find(after);
        // Stops here if a heading is missing; substr with npos as its start would throw and hide
        // the screen printed with the failure.
        ASSERT_NE(from, std::string::npos) << all;
        ASSERT_NE(to, std::string::npos) << all;
        from += before.size();
        EXPECT_EQ(all.substr(from, to - from), c.shown);
    }
}

// The message is written without a line end, so the display has to end that line itself and must
// not clear the screen.
TEST_F(Display, AfterAFailedReadTheDisplayFollowsOnTheNextLine) {
    use_direct_video(2);
    putstr("Configuration file C:\\X.CNF not found", 1);
    showconf(false);
    EXPECT_EQ(row(0), "Configuration file C:\\X.CNF not found");
    EXPECT_EQ(row(1), "Current configuration info:");
}

}   // namespace
