// The volume listing on the printer, the screen and disk files.
#include <string>

#include "catalogue/catalogue.h"
#include "reports/vollist_heading.h"
#include "testsupport/vollistfixture.h"

namespace {

// The search resumes one character after each hit, so overlapping occurrences count too.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Begins with the line break that comes before the menu, so the tests can compare from the first
// character shown.
const char kSortMenu[] =
    "\r\nAvailable sorting options:\r\n   0 - volume name\r\n   1 - free space\r\n"
    "   2 - date indexed\r\n   U - unsorted\r\nEnter option 0,1,2,U, ESC to abort: ";

// One listing: the settings in force, the keys typed at its questions, the file it writes and the
// expected file to hold that against.
struct GoldenCase {
    const char* golden;
    const char* keys;
    int prwidth, prlines, lmargin, datestyle, pagepause;
    const char* file;
};

// Keys run in the order of the questions: sort option, comments, output, then for a disk file its
// name, Enter and one more answer. The printer cases end in a space for each "Ready printer" pause
// instead.
TEST_F(VolListTest, ReportsMatchTheirExpectedFiles) {
    const GoldenCase cases[] = {
        // Wide printer: comments fit behind the line, or go on lines of their own.
        {"name_wide.lst", "0ydNAME.LST\r\r", 132, 60, 0, 0, 0, "NAME.LST"},
        {"free.lst", "1ndFREE.LST\r\r", 80, 60, 0, 0, 0, "FREE.LST"},
        {"date_style3.lst", "2ndDATE.LST\r\r", 80, 60, 0, 3, 0, "DATE.LST"},
        {"unsorted.lst", "undU.LST\r\r", 80, 60, 0, 0, 0, "U.LST"},
        {"headerless.lst", "0ydH.LST\rn", 80, 60, 0, 0, 0, "H.LST"},
        // "Ready printer" before the first page and, with pagepause, the second.
        {"two_pages.lst", "0yp ", 80, 8, 3, 0, 0, "PRINTER.OUT"},
        {"two_pages_pause.lst", "0yp  ", 80, 8, 3, 0, 1, "PRINTER.OUT"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // A file left by an earlier listing would bring in one more answer, as the extra y in the
        // second listing of B.LST shows.
        std::filesystem::remove(path(c.file));
        conf.prwidth = static_cast<int16_t>(c.prwidth);
        conf.prlines = static_cast<int16_t>(c.prlines);
        conf.lmargin = static_cast<int16_t>(c.lmargin);
        conf.datestyle = static_cast<uint16_t>(c.datestyle);
        conf.pagepause = static_cast<uint16_t>(c.pagepause);
        // Must follow the change of conf.datestyle and come before the listing, so that the dates
        // are written in the case's own style.
        setdatestyle();
        std::string shown = list(c.keys);
        EXPECT_EQ(bytes(c.file), golden(c.golden));
        // Converting to std::string compares the characters; two const char pointers would compare
        // as addresses. A printer case expects 1 notice without pagepause and 1 + 1 = 2 with it.
        EXPECT_EQ(count(shown, "Ready printer"), c.file == std::string("PRINTER.OUT") ? 1u + c.pagepause : 0u);
    }
}

// The array size includes the closing NUL, hence the - 1 in the length compared. The lower-case n
// is echoed as N, and the choice stays behind in vlsort.
TEST_F(VolListTest, InteractiveQuestions) {
    std::string shown = plain(list("0ndQ.LST\r\r"));
    EXPECT_EQ(shown.substr(0, sizeof kSortMenu - 1), kSortMenu);
    EXPECT_NE(shown.find("ESC to abort: 0\r\nPrint comments? (Y/N): N\b"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Output to Printer, Screen, Disk or Export (P/S/D/E)? D"), std::string::npos);
    EXPECT_EQ(vlsort, '0');
}

// vlsort starts as 1 so that the second check proves Esc leaves the previous choice alone.
TEST_F(VolListTest, EscapeAtTheSortQuestionEndsSilently) {
    vlsort = '1';
    EXPECT_EQ(plain(list("\x1b")), std::string(kSortMenu) + "^[\r\n");
    EXPECT_EQ(vlsort, '1');
}

// The space in the keys answers "hit any key"; the refused x is echoed in upper case.
TEST_F(VolListTest, AnyOtherSortKeyIsRefused) {
    std::string shown = plain(list("x "));
    EXPECT_EQ(shown, std::string(kSortMenu) + "X\r\n\a\r\nInvalid sort option - hit any key");
}

// ANSI sequences: cursor home, then erase the display.
const char kClear[] = "\x1b[H\x1b[2J";

std::string screenheading(int page) {
    return std::string(kClear) + "        VOLUMES.DIR Volume Listing 9:5  June 7, 1988          page " +
           std::to_string(page) +
           "\r\n  Volume     bytes free   bytes total   files   subdirs   indexed   bootable\r\n";
}

// With 1 as its second argument the listing asks nothing and takes the order from vlsort; the one
// space answers the closing prompt. UTILS and WORK share a date, so their names decide.
TEST_F(VolListTest, QuickModeListsNewestFirstOnTheScreenAndWaits) {
    vlsort = '2';
    EXPECT_EQ(list(" ", 1), screenheading(1) +
                                "BACKUP1           5120       730112      140        5     9/ 9/88      N\r\n"
                                "UTILS           123904       362496       27        0     6/ 5/88      Y\r\n"
                                "WORK             10240       362496       12        2     6/ 5/88      Y\r\n"
                                "GAMES           123904       362496       31        1     2/14/88      N\r\n"
                                "ARCHIVE              0      1213952        6        1    11/30/87      N\r\n"
                                "Hit any key for main menu...");
}

// Two heading lines, three disks and the prompt fill the 6 lines. The first space answers
// --More--, the second the closing prompt. The screen is cleared twice between pages, once after
// the prompt and once by the heading.
TEST_F(VolListTest, ScreenPagesPauseWithMore) {
    conf.scrlines = 6;   // a heading and three disks per screen
    vlsort = '0';
    EXPECT_EQ(list("  ", 1), screenheading(1) +
                                 "ARCHIVE              0      1213952        6        1    11/30/87      N\r\n"
                                 "BACKUP1           5120       730112      140        5     9/ 9/88      N\r\n"
                                 "GAMES           123904       362496       31        1     2/14/88      N\r\n"
                                 "--More--" +
                                 kClear + screenheading(2) +
                                 "UTILS           123904       362496       27        0     6/ 5/88      Y\r\n"
                                 "WORK             10240       362496       12        2     6/ 5/88      Y\r\n"
                                 "Hit any key for main menu...");
}

// Rows 0 and 1 hold the heading and rows 2 to 6 the five disks, which puts the prompt on row 7.
TEST_F(VolListTest, QuickModeInDirectVideo) {
    use_direct_video();
    vlsort = '2';
    list(" ", 1);
    EXPECT_EQ(row(0), "        VOLUMES.DIR Volume Listing 9:5  June 7, 1988          page 1");
    EXPECT_EQ(row(1), "  Volume     bytes free   bytes total   files   subdirs   indexed   bootable");
    EXPECT_EQ(row(2), "BACKUP1           5120       730112      140        5     9/ 9/88      N");
    EXPECT_EQ(row(6), "ARCHIVE              0      1213952        6        1    11/30/87      N");
    EXPECT_EQ(row(7), "Hit any key for main menu...");
}

// The heading lines of a report file.
std::string fileheading() {
    // The text of screenheading(1) without the escape sequences, which do not belong in a file.
    return "        VOLUMES.DIR Volume Listing 9:5  June 7, 1988          page 1\r\n"
           "  Volume     bytes free   bytes total   files   subdirs   indexed   bootable\r\n";
}

// The \x03 in the keys is Ctrl-Break; the letter after it answers the abort question. With y no
// disk line is written, only the heading and the closing "\f\r".
TEST_F(VolListTest, CtrlBreakAsksBeforeTheNextDisk) {
    // Y ends the listing as its last disk would: closing form feed and all.
    std::string shown = plain(list("0ndB.LST\r\r\x03y"));
    EXPECT_NE(shown.find("Abort printing (Y/N)? "), std::string::npos);
    EXPECT_EQ(bytes("B.LST"), fileheading() + "\f\r");

    plain(list("0ndB.LST\ry\r\x03n"));
    // Answering n lets the listing run to its end: two heading lines and five disks make 7 line
    // ends. The closing form feed and carriage return add none.
    EXPECT_EQ(count(bytes("B.LST"), "\r\n"), 7u);
}

// The table is dropped and allocated again because maxnv has to be raised before alloccat for 300
// disks to fit. At 74 bytes a line they come to over 20,000 bytes of output.
TEST_F(VolListTest, WriteErrorEndsTheListing) {
    dropcat();
    conf.maxnv = 300;
    ASSERT_EQ(alloccat(), 0);
    std::string many;
    for (int i = 0; i < 300; ++i) many += "disk D" + std::to_string(i) + " free=1000\n";
    loadcat(many);
    std::string shown = plain(list("0ndF:\\FULL\ry\r "));
    const std::string error = "\a\r\nOutput error (full disk?) - hit any key";
    // The error must show once, not again for each later disk, and nothing may follow it on the
    // screen.
    EXPECT_EQ(count(shown, "Output error (full disk?)"), 1u);
    EXPECT_EQ(shown.substr(shown.size() - error.size()), error);
}

// The title is the name without its path, in upper case, with .DIR added where there is no
// extension. An empty base name is replaced by MARVOLAN, and the extension is kept.
TEST_F(VolListTest, TitleFromTheDatabaseName) {
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\cat\\disks.dir", "DISKS.DIR"},
        {"C:\\CAT\\MYDISKS", "MYDISKS.DIR"},
        {"C:\\CAT\\.CAT", "MARVOLAN.CAT"},
    };
    char title[kPathBuf];
    for (const auto& [name, expected] : cases) {
        dbname = core_strdup(name);
        listtitle(title);
        EXPECT_STREQ(title, expected);
    }
    // dbname still holds the last case's name, so this shows that an unloaded catalogue gets the
    // plain title whatever the name.
    catalogue.loaded = 0;
    listtitle(title);
    EXPECT_STREQ(title, "MARVOLAN");
}

// The counts lie above the signed limits of 16 and 32 bits, so a signed conversion would print
// them negative. The packed date is 8 * 512 + 13 * 32 + 5 = 4517; style 3 has no month name for 13
// and prints "ill".
TEST_F(VolListTest, DateStylesMonthsOutOfRangeAndLargeCounts) {
    loadcat(
        "disk BIG total=4294967295 free=4000000000 date=1988-06-05 files=40000 dirs=65535\n"
        "disk ODD date=4517\n");   // 1988, packed month 13, day 5
    const std::pair<int, const char*> cases[] = {
        {0,
         "BIG         4000000000   4294967295    40000    65535     6/ 5/88      N\r\n"
         "ODD                  0       362496        0        0    13/ 5/88      N\r\n"},
        {1, "     5/ 6/88      N\r\n"},
        {2, "    88/ 6/ 5      N\r\n"},
        {3,
         "     5-Jun-88     N\r\n"
         "ODD                  0       362496        0        0     5-ill-88     N\r\n"},
    };
    for (const auto& [style, ending] : cases) {
        SCOPED_TRACE(style);
        conf.datestyle = static_cast<uint16_t>(style);
        setdatestyle();
        std::filesystem::remove(path("D.LST"));
        list("undD.LST\rn");
        std::string report = bytes("D.LST");
        std::string expected = ending;
        ASSERT_GE(report.size(), expected.size());
        // The expected text may stand anywhere in the report: styles 1 and 2 give only the end of
        // BIG's line, which ODD's line follows.
        EXPECT_NE(report.find(expected), std::string::npos) << report;
    }
}

}   // namespace
