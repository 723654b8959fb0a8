// The listing engine around the pages: refusals before any dialog, the
// printer and its pauses, Ctrl-Break, write errors and the screen.
#include <cstdlib>
#include <string>

#include "dos/hooks.h"
#include "reports/datetime.h"
#include "reports/filelist.h"
#include "testsupport/listfixture.h"

namespace {

// Four plain files and no comment records. With SetUp's five-line pages, the title and heading
// take two lines, so A, B and C fill page 1 and D alone opens page 2.
const char kSmall[] = R"(
disk WORK
file A.COM 100 1988-01-01
file B.COM 200 1988-01-02
file C.COM 300 1988-01-03
file D.COM 400 1988-01-04
)";

// Escape sequences expected around highlighted text; the tests compare them byte for byte, so a
// change in the console's colours shows up here.
const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";

// A message that beeps on a new line and waits for a key.
std::string waited(const std::string& text) {
    return "\a\r\n" + kHigh + text + kNorm + "\x1b[K" + kHigh + " - hit any key" + kNorm;
}

class FileList : public ListingTest {
  protected:
    // The fields are switched off after defconf, which would otherwise set them again.
    // TALBRICK_PRN sends printer output to the file PRINTER in the test directory, where
    // bytes("PRINTER") reads it back.
    void SetUp() override {
        ListingTest::SetUp();
        defconf();
        conf.prsize = conf.prdate = conf.prvol = conf.prdir = 0;
        conf.prlines = 5;
        catalogue(kSmall);
        setenv("TALBRICK_PRN", path("PRINTER").c_str(), 1);
    }
};

// preparepage refuses before choosefiles runs, so the single blank typed here only answers the
// message's wait. Comparing the whole console output also proves that no selection or sort
// question appeared.
TEST_F(FileList, ColumnCountsAndWidthsThatCannotBeLaidOutAreRefusedFirst) {
    // The last two cases fail on the column width: (10 - 0 + 2) / 9 - 2 = -1 and (3 - 0 + 2) / 2 -
    // 2 = 0, both below one character.
    struct Case {
        unsigned columns;
        int width;
        const char* words;
    } cases[] = {
        {0, 80, "Number of columns must be 1 to 9"},
        {10, 80, "Number of columns must be 1 to 9"},
        {11, 80, "Number of columns must be 1 to 9"},
        {9, 10, "Printer width 10 with margin 0 leaves no room for 9 columns"},
        {2, 3, "Printer width 3 with margin 0 leaves no room for 2 columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        conf.prwidth = static_cast<int16_t>(c.width);
        EXPECT_EQ(report(kListing, c.columns, " "), waited(c.words));
    }
    // The width is still 3 from the last case. A margin beyond the width makes the column width
    // negative, (3 - 79 + 2) / 1 - 2 = -76, which must be refused and not wrap to a large number.
    conf.lmargin = 79;
    EXPECT_EQ(report(kListing, 1, " "), waited("Printer width 3 with margin 79 leaves no room for 1 columns"));
}

// Columns narrower than the fixed fields cut their numbers: a line on the
// screen says so before the output question, never in the report.
TEST_F(FileList, ColumnsThatCutTheFixedFieldsAreNamedBeforeTheReport) {
    // The first row gives columns of (80 + 2) / 4 - 2 = 18 against fixed fields of 12 + 8 + 10 +
    // 10 = 40, and (80 + 2) / (40 + 2) = 1 column would fit. The row without a notice needs 30
    // characters and has 31. In the last row 22 / 42 is 0, so no column count helps.
    struct Case {
        int width;
        unsigned columns;
        bool dup, size, date, time, secs;
        const char* notice;   // nullptr: none
    } cases[] = {
        {80, 4, false, true, true, true, true,
         "Columns of 18 cut name to time (40 characters): 1 column shows them whole"},
        {80, 2, false, true, true, true, true,
         "Columns of 39 cut name to time (40 characters): 1 column shows them whole"},
        {132, 4, false, true, true, true, false,
         "Columns of 31 cut name to time (37 characters): 3 columns show them whole"},
        {132, 4, false, true, true, false, false, nullptr},
        {80, 9, false, true, false, false, false,
         "Columns of 7 cut name to size (20 characters): 3 columns show them whole"},
        {80, 9, true, false, false, false, false,
         "Columns of 7 cut name to flag (13 characters): 5 columns show them whole"},
        {80, 9, false, false, false, false, false,
         "Columns of 7 cut the name (12 characters): 5 columns show them whole"},
        {80, 8, false, false, true, false, false,
         "Columns of 8 cut name to date (22 characters): 3 columns show them whole"},
        {20, 1, false, true, true, true, true,
         "Columns of 20 cut name to time (40 characters): fewer fields would fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice ? c.notice : "no notice");
        conf.prwidth = static_cast<int16_t>(c.width);
        conf.dupflag = c.dup;
        conf.prsize = c.size;
        conf.prdate = c.date;
        conf.prtime = c.time;
        conf.prsecs = c.secs;
        // Each case starts without the file the case before it made, so the same keys fit each
        // time.
        std::filesystem::remove(path("OUT.LST"));
        // The keys accept the default selection and sort, choose a disk file, name it, and accept
        // the question about headers.
        std::string shown = report(kListing, c.columns, "\r\rdOUT.LST\r\r");
        std::string line = c.notice ? "\r\n" + kHigh + c.notice + kNorm + "\x1b[K\r\n" : "";
        // The notice must stand between the sort question and the output question. With no notice,
        // line is empty and the two texts must adjoin, so a stray notice fails the case as well.
        EXPECT_NE(shown.find("ESC to abort:\r\n\r\n" + line + "Output to Printer"), std::string::npos) << shown;
        EXPECT_EQ(bytes("OUT.LST").find("Columns of"), std::string::npos);
    }
}

TEST_F(FileList, NineColumnsAndOneCharacterColumnsAreLaidOut) {
    // The used width comes back to (1 + 2) * 9 - 2 = 25. Three lines a page leave one for an entry
    // below title and heading, so four of the nine columns are used and the rows are 4 * 3 - 2 =
    // 10 characters long.
    conf.prwidth = 25;   // (25 + 2) / 9 - 2 = 1
    conf.prlines = 3;
    report(kListing, 9, "\r\rdOUT.LST\r\r");
    // Title and headings cut to W = 25 and cw = 1; each entry starts a column.
    EXPECT_EQ(bytes("OUT.LST"),
              "\x1b@  CAT.DIR Listing 14: 5  \r\n"
              "          \r\n"
              "A  B  C  D\r\n"
              "\x1b@\f");
}

// Five titles for four entries: printlisting opens the first page, then composeall finds each
// entry past the page's end and moves on once more, 1 + 4 = 5.
TEST_F(FileList, PagesTooShortForTheirTitleLinesPrintOnlyTheTitles) {
    conf.prwidth = 200;
    conf.prlines = 0;
    report(kListing, 1, "\r\rdOUT.LST\r\r");
    std::string title = "CAT.DIR Listing 14: 5  June 5, 1988              page ";
    EXPECT_EQ(bytes("OUT.LST"), "\x1b@        " + title + "1\r\n\f       " + title + "2\r\n\f       " + title +
                                    "3\r\n\f       " + title + "4\r\n\f       " + title + "5\r\n\x1b@\f");
}

TEST_F(FileList, AColumnOfTheLongestPageStillEndsWhereItsLinesRunOut) {
    // Stored as -1 in the signed setting; preparepage casts it back to 65535. The line count of a
    // page has to go beyond 16 bits, or it could not exceed this limit and the page would not end.
    conf.prlines = static_cast<int16_t>(65535);   // the listing reads the word unsigned
    // Sort key 1 changes with each file, and 30000 answers the blank line question. Page 1 holds 2
    // + 3 + 30000 + 30000 lines, so blanklines stops the third gap after 5530, at 65535. Page 2 is
    // padded by 65535 - 3 = 65532.
    report(kListing, 1, "\r1\rdOUT.LST\r\r30000\r");
    std::string title = "CAT.DIR Listing 14: 5  June 5, 1988              page ";
    auto empty = [](size_t n) {
        std::string lines;
        for (size_t i = 0; i < n; ++i) lines += "\r\n";
        return lines;
    };
    // A, B and C with 30000 blank lines after each fill page 1; D starts page 2.
    // (Compared whole, without a diff of two pages of 65535 lines.)
    std::string expected = "\x1b@        " + title + "1\r\n  File name \r\nA        COM\r\n" + empty(30000) +
                           "B        COM\r\n" + empty(30000) + "C        COM\r\n" + empty(5530) + "\f       " + title +
                           "2\r\n  File name \r\nD        COM\r\n" + empty(65532) + "\x1b@\f";
    std::string printed = bytes("OUT.LST");
    EXPECT_EQ(printed.size(), expected.size());
    EXPECT_TRUE(printed == expected);
}

TEST_F(FileList, NoCoreForThePageEndsTheReportBeforeAnyDialog) {
    // Capped at what is left, so the call does not raise the budget. The page image for 60 lines
    // has to exceed it for pagealloc to fail.
    core_setbudget(coreleft() > 1000 ? 1000 : coreleft());
    conf.prlines = 60;
    EXPECT_EQ(report(kListing, 1, " "), waited("Not enough memory to format page in core"));
    // Raised again so that the tiny budget does not starve what runs later.
    core_setbudget(uint64_t{1} << 30);
}

TEST_F(FileList, PrinterGetsInitAndDeinitAroundThePagesAfterReadyPrinter) {
    // p chooses the printer and the blank answers "Ready printer".
    std::string shown = report(kListing, 1, "\r\rp ");
    EXPECT_NE(shown.find(kHigh + "Ready printer" + kNorm), std::string::npos);
    // The init string comes once, before page 1, and the deinit string once, after the last page.
    // On page 2 the form feed takes the place of the title's first blank, and two empty lines pad
    // the page to five.
    EXPECT_EQ(bytes("PRINTER"),
              "\x1b@        CAT.DIR Listing 14: 5  June 5, 1988              page 1\r\n"
              "  File name \r\nA        COM\r\nB        COM\r\nC        COM\r\n"
              "\f       CAT.DIR Listing 14: 5  June 5, 1988              page 2\r\n"
              "  File name \r\nD        COM\r\n\r\n\r\n"
              "\x1b@\f");
}

struct PauseCase {
    const char* what;
    uint16_t pagepause;
    std::string advance;   // the cover page advance
    bool pauses;
};

// Only an advance of exactly one zero byte asks for a pause; two zero bytes do not. Either way the
// first page has its own "Ready printer", so a pausing case shows the prompt twice.
TEST_F(FileList, PrintedPagesAfterTheFirstWaitWithPagePauseOrAZeroAdvance) {
    const PauseCase cases[] = {
        {"no pause", 0, "\x0c", false},
        {"pagepause", 1, "\x0c", true},
        {"advance of one zero byte", 0, std::string(1, '\0'), true},
        {"advance of two zero bytes", 0, std::string(2, '\0'), false},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.what);
        conf.pagepause = c.pagepause;
        // The advance is a counted string: its length in byte 0, its characters from byte 1 on.
        profile.coveradvance[0] = static_cast<uint8_t>(c.advance.size());
        for (size_t i = 0; i < c.advance.size(); ++i) profile.coveradvance[1 + i] = static_cast<uint8_t>(c.advance[i]);
        std::filesystem::remove(path("PRINTER"));
        // A pausing case needs one more key, for the prompt before page 2.
        std::string shown = report(kListing, 1, c.pauses ? "\r\rp  " : "\r\rp ");
        size_t first = shown.find("Ready printer");
        EXPECT_NE(first, std::string::npos);
        EXPECT_EQ(shown.find("Ready printer", first + 1) != std::string::npos, c.pauses);
        std::string printed = bytes("PRINTER");
        // The form feed depends on pagepause alone: the zero byte advance pauses too, yet page 2
        // still begins with a form feed.
        EXPECT_NE(printed.find(c.pagepause ? "\r\n        CAT.DIR" : "\r\n\f       CAT.DIR"), std::string::npos);
    }
}

void onbreak() { breakflag = 1; }

// The break key follows the last answer, so it is met while page 1 is being written, after two
// rows. endreport then skips the last putpage because the page is aborted, but still sends the
// deinit string and closes the stream.
TEST_F(FileList, CtrlBreakAsksAndYesStopsWithTheDeinitStillSent) {
    dos_setbreak(onbreak);
    std::string shown = report(kListing, 1, "\r\rdOUT.LST\r\r\x03y");
    EXPECT_NE(shown.find("Abort printing (Y/N)? "), std::string::npos);
    EXPECT_EQ(bytes("OUT.LST"),
              "\x1b@        CAT.DIR Listing 14: 5  June 5, 1988              page 1\r\n"
              "  File name \r\n"
              "\x1b@\f");
}

TEST_F(FileList, CtrlBreakAnsweredNoGoesOn) {
    dos_setbreak(onbreak);
    report(kListing, 1, "\r\rdOUT.LST\r\r\x03n");
    EXPECT_NE(bytes("OUT.LST").find("D        COM"), std::string::npos);
    // The flag must be cleared by the answer; left set, it would still count as a pending break.
    EXPECT_EQ(breakflag, 0);
}

TEST_F(FileList, WriteErrorEndsTheReportWithItsMessage) {
    // Drive F: stands for /dev, so F:FULL reaches /dev/full, the Linux device whose writes fail
    // for lack of space. The y after the name is one key more than a new file takes.
    setenv("TALBRICK_DRIVES", ("C=" + dir + ";F=/dev").c_str(), 1);
    dos_resetdrives();
    conf.prlines = 2000;
    std::string shown = report(kListing, 1, "\r\rdF:FULL\ry\r ");
    EXPECT_NE(shown.find(waited("Output error (full disk?)")), std::string::npos);
    // The message must come once only: endreport has to return on a failed page without writing
    // again.
    EXPECT_EQ(shown.find("Output error", shown.find("Output error") + 1), std::string::npos);
    // endreport does not call closedest after a failure, so this shows that the output was already
    // set back to standard output when the error was handled.
    EXPECT_EQ(target.outfp, dos_stdout());
}

// The last page on the screen is not padded to the printer's page, so its
// lines stay in view above the wait, in expert mode too.
TEST_F(FileList, ScreenEndsAfterTheLastEntryWithTheMenuWaitEvenForExperts) {
    for (uint16_t expert : {0, 1}) {
        SCOPED_TRACE(expert);
        conf.expert = expert;
        std::string shown = report(kListing, 1, "\r\rs ");
        EXPECT_NE(shown.find("A        COM\r\n"), std::string::npos);
        EXPECT_EQ(shown.find("\x1b@"), std::string::npos);   // no control strings on the screen
        // 42 is the 14 characters of D's line with its line end plus the 28 of the prompt; any
        // padding between them would break the match.
        EXPECT_EQ(shown.substr(shown.size() - 42), "D        COM\r\nHit any key for main menu...");
    }
}

// Four rows of screen: "--More--" after every three lines, the screen
// cleared after it.
TEST_F(FileList, ScreenPausesAfterEachScreenful) {
    // The first screen holds title, heading and A, the second B, C and the title of page 2, the
    // third the rest. The three blanks typed answer two "--More--" prompts and the menu wait.
    conf.scrlines = 4;
    std::string shown = report(kListing, 1, "\r\rs   ");
    const std::string more = "--More--\x1b[H\x1b[2J";
    size_t first = shown.find(more);
    ASSERT_NE(first, std::string::npos) << shown;
    EXPECT_EQ(shown.substr(first - 14, 14), "A        COM\r\n");
    size_t second = shown.find(more, first + 1);
    ASSERT_NE(second, std::string::npos) << shown;
    EXPECT_EQ(shown.find(more, second + 1), std::string::npos) << shown;
    std::string last = shown.substr(second + more.size());
    EXPECT_EQ(last, "  File name \r\nD        COM\r\nHit any key for main menu...");
}

// blanklinecount offers 1 for the extension, disk, subdirectory and category keys and 0 for the
// others. The -7 case shows that a sign before the key leaves the default alone. The backspace
// puts the cursor back on the offered digit.
TEST_F(FileList, BlankLineQuestionDefaultsByTheFirstKey) {
    struct Case {
        const char* keys;
        const char* asked;   // "" when not asked
    } cases[] = {
        {"1", ": 0\b"}, {"2", ": 1\b"}, {"3", ": 1\b"}, {"4", ": 1\b"}, {"-7", ": 1\b"},
        {"5", ": 0\b"}, {"6", ": 0\b"}, {"8", ": 0\b"}, {"9", ": 0\b"}, {"10", ": 0\b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        std::filesystem::remove(path("OUT.LST"));
        std::string shown = report(kListing, 1, std::string("\r") + c.keys + "\rdOUT.LST\r\r\r");
        EXPECT_NE(shown.find(std::string("How many blank lines do you want when first sort key changes? ") + c.asked),
                  std::string::npos);
        // choosefiles cuts the sort keys to the first one after sorting, since only that key
        // decides where blank lines go.
        EXPECT_EQ(nsortkeys, 1);
    }
    // On the screen the question is skipped, so the keys hold no answer for it; the last blank
    // serves the menu wait.
    std::string shown = report(kListing, 1, "\r2\rs ");
    EXPECT_EQ(shown.find("How many blank lines"), std::string::npos);
}

// ESC at the question ends the report: the disk file already made stays
// empty, the printer gets nothing, not even its init string, and the
// stream is closed.
TEST_F(FileList, EscAtTheBlankLineQuestionEndsTheReportWithNothingWritten) {
    // The question has to come before readyprinter and the init string in printlisting; asked
    // later, ESC would leave bytes in the output. The printer case has fewer keys because it names
    // no file.
    const struct {
        const char* keys;
        const char* file;
    } cases[] = {{"\r1\rdOUT.LST\r\r\x1b", "OUT.LST"}, {"\r1\rp\x1b", "PRINTER"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string shown = report(kListing, 1, c.keys);
        EXPECT_NE(shown.find("changes? : 0\b*** Command aborted ***\r\n"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Ready printer"), std::string::npos) << shown;
        EXPECT_TRUE(std::filesystem::exists(path(c.file)));
        EXPECT_EQ(bytes(c.file), "");
        EXPECT_EQ(target.outfp, dos_stdout());
    }
}

// Month 15 is the largest that the four month bits of a packed date can hold. The numeric styles
// print it as it is, while the style with month names shows "ill" for months outside 1 to 12. The
// texts are 10 characters long, or 11 with a month name, as setwidths counts them.
TEST_F(FileList, DateFieldInEachStyleAndIllegalMonths) {
    struct Case {
        uint16_t style;
        uint16_t month;
        const char* text;
    } cases[] = {
        {0, 3, "   3/ 7/88"},  {1, 3, "   7/ 3/88"},   {2, 3, "  88/ 3/ 7"},   {3, 3, "   7-Mar-88"},
        {3, 0, "   7-ill-88"}, {3, 13, "   7-ill-88"}, {3, 15, "   7-ill-88"}, {0, 15, "  15/ 7/88"},
    };
    for (const Case& c : cases) {
        conf.datestyle = c.style;
        setdatestyle();
        char text[16];
        datefieldtext(FileDateTime{7, c.month, 88, 0, 0, 0}, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

// The DOS words pack the year since 1980, month and day in 7, 4 and 5 bits, and hours, minutes and
// half seconds in 5, 6 and 5. So 25 is 2005, which unpacks to the two-digit year 5, and 29 becomes
// 58 seconds.
TEST_F(FileList, UnpackedDatesAndTimes) {
    ::catalogue.files[0].date = static_cast<uint16_t>((25 << 9) | (12 << 5) | 31);   // 2005-12-31
    ::catalogue.files[0].time = static_cast<uint16_t>((23 << 11) | (59 << 5) | 29);
    FileDateTime dt = unpackdt(0);
    EXPECT_EQ(dt.day, 31);
    EXPECT_EQ(dt.month, 12);
    EXPECT_EQ(dt.year, 5);
    EXPECT_EQ(dt.hour, 23);
    EXPECT_EQ(dt.minute, 59);
    EXPECT_EQ(dt.seconds, 58);
}

}   // namespace
