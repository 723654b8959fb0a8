/*
 * Plays whole conversations with opendest: the keys are queued first, then the console bytes, the
 * geometry in target and the open stream are compared. opendest changes target in place and leaves
 * a stream open, so the fixture sets the geometry before each test and closes the stream after it.
 * Where a refused answer leads to another question or a key wait and no keys remain, InputEnded is
 * thrown, and several tests use that as their end.
 */
#include <cstdlib>
#include <string>

#include "console/screen.h"
#include "dos/conout.h"
#include "output/destination.h"
#include "output/reportcheck.h"
#include "state/target.h"
#include "testsupport/dialog.h"
#include "testsupport/tempdrive.h"

namespace {

const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";
const std::string kAsk = "Output to Printer, Screen or Disk (P/S/D)? ";
const std::string kAskExport = "Output to Printer, Screen, Disk or Export (P/S/D/E)? ";
const std::string kName = "\r\nEnter disk file name: \x1b[K";
// The default is shown and the cursor steps back onto it, so a typed answer overwrites it and
// Enter accepts it.
const std::string kHeaders = "Do you want headers in disk file? (Y/N) Y\b";
const std::string kMargin = "Do you want left margin allowance in disk file? (Y/N) ";

// The console bytes of one message: an optional bell, the text in bright with its line feeds as CR
// LF, then the erase and, if it waits, the key prompt.
std::string shown(const std::string& text, bool bell, bool waits) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return std::string(bell ? "\a" : "") + "\r\n" + kHigh + crlf + kNorm + "\x1b[K" +
           (waits ? kHigh + " - hit any key" + kNorm : "");
}

class Destination : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Printer output goes to a file on the temporary drive, so P can be opened without a
        // printer.
        setenv("TALBRICK_PRN", drive.path("printer.out").c_str(), 1);
        target.pagelines = 60;
        target.margin = 5;
        target.usewidth = 80;
    }
    void TearDown() override {
        // Closes a stream the test left open while the drive under it still exists.
        closedest();
        DialogTest::TearDown();
    }
    TempDrive drive{'C', ";F=/dev"};
};

struct KeyCase {
    const char* keys;
    int allow_export;
    char dest;
    int headers, export_, pagelines, margin, usewidth;
    std::string shown;
};

TEST_F(Destination, EachDestinationKeySetsTheGeometry) {
    // S gives 24 lines, one less than the screen has, and width 79. D takes three Enters: the
    // name, headers Y and margin Y. E asks about neither headers nor margin, because it clears
    // both first, and it lifts the width limit but leaves pagelines at 60.
    const KeyCase cases[] = {
        {"p", 0, 'P', 1, 0, 60, 5, 80, kAsk + "P\r\n"},
        {"P", 1, 'P', 1, 0, 60, 5, 80, kAskExport + "P\r\n"},
        {"s", 0, 'S', 1, 0, 24, 0, 79, kAsk + "S\r\n"},
        {"d"
         "A.LST\r\r\r",
         0, 'D', 1, 0, 60, 5, 80, kAsk + "D\r\n" + kName + "A.LST\r\n" + kHeaders + "\r\n" + kMargin + "Y\b\r\n"},
        {"e,B.EXP\r", 1, 'E', 0, 1, 60, 0, 63000,
         kAskExport + "E\r\n" + "Enter character to use as field separator (comma, space, tab, etc): ,\r\n" + kName +
             "B.EXP\r\n"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        // The case before may have changed these, as S and E both set margin to 0.
        target.pagelines = 60;
        target.margin = 5;
        target.usewidth = 80;
        type(c.keys);
        ASSERT_EQ(opendest(0, 1, c.allow_export), 0);
        EXPECT_EQ(console(), c.shown);
        EXPECT_EQ(target.dest, c.dest);
        EXPECT_EQ(target.headers, c.headers);
        EXPECT_EQ(target.export_, c.export_);
        EXPECT_EQ(target.pagelines, c.pagelines);
        EXPECT_EQ(target.margin, c.margin);
        EXPECT_EQ(target.usewidth, c.usewidth);
        EXPECT_EQ(target.outfp == dos_stdout(), c.dest == 'S');
        EXPECT_EQ(closedest(), 0);
        // Closing points outfp back at the console, so later output never goes to a closed file.
        EXPECT_EQ(target.outfp, dos_stdout());
    }
    EXPECT_TRUE(drive.exists("A.LST"));
    EXPECT_TRUE(drive.exists("B.EXP"));
}

TEST_F(Destination, ForcedScreenAsksNothingAndKeepsTheGeometryWithoutScreenPage) {
    ASSERT_EQ(opendest(1, 0, 1), 0);
    EXPECT_EQ(console(), "");
    EXPECT_EQ(target.dest, 'S');
    // The margin is dropped for any screen output; page length and width change only when
    // screen_page is set.
    EXPECT_EQ(target.margin, 0);
    EXPECT_EQ(target.pagelines, 60);
    EXPECT_EQ(target.usewidth, 80);
}

TEST_F(Destination, ExportSeparator) {
    type("e\tT.EXP\r");
    ASSERT_EQ(opendest(0, 0, 1), 0);
    EXPECT_EQ(target.sep, '\t');
    EXPECT_NE(console().find("etc): ^I\r\n"), std::string::npos);
    closedest();

    // A known value, to show that Esc returns before the separator is stored.
    target.sep = ',';
    type("E\x1b");
    EXPECT_EQ(opendest(0, 0, 1), 1);
    EXPECT_EQ(console(),
              kAskExport + "E\r\n" + "Enter character to use as field separator (comma, space, tab, etc): ^[\r\n");
    EXPECT_EQ(target.sep, ',');
    EXPECT_EQ(target.outfp, dos_stdout());
}

TEST_F(Destination, UnknownKeysAndExportNotOffered) {
    // With export not offered, E falls to the same "What?" as an unknown key.
    for (const char* keys : {"ex", "x", "\r"}) {
        SCOPED_TRACE(keys);
        // "What?" drops the type-ahead and waits for a key of its own.
        type(std::string(keys) + "more");
        EXPECT_THROW(opendest(0, 0, 0), InputEnded);
        // Keys are echoed in upper case, and Enter leaves no character.
        std::string echo = keys[0] == '\r' ? "" : std::string(1, static_cast<char>(std::toupper(keys[0])));
        EXPECT_EQ(console(), kAsk + echo + "\r\n" + shown("What?", true, true));
        EXPECT_EQ(target.outfp, dos_stdout());
    }
}

TEST_F(Destination, HeadersDeclinedMeanNoPageBreaksAndMarginDefaultsToN) {
    // The n declines headers, and that answer becomes the default of the margin question, so the
    // last Enter means N and clears the margin.
    type("dNOHEAD.TXT\rn\r");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    EXPECT_EQ(console(), kAsk + "D\r\n" + kName + "NOHEAD.TXT\r\n" + kHeaders + "N\r\n" + kMargin + "N\b\r\n");
    EXPECT_EQ(target.headers, 0);
    EXPECT_EQ(target.pagelines, 63000);
    EXPECT_EQ(target.margin, 0);
}

TEST_F(Destination, NoMarginQuestionWithoutMargin) {
    target.margin = 0;
    // Two Enters are enough here, for the name and the headers; a margin of 0 skips the third
    // question.
    type("dM.TXT\r\r");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    EXPECT_EQ(console(), kAsk + "D\r\n" + kName + "M.TXT\r\n" + kHeaders + "\r\n");
    EXPECT_EQ(target.headers, 1);
}

TEST_F(Destination, ExistingFileIsOverwrittenOnlyAfterY) {
    drive.write("OLD.TXT", "keep me");
    const std::string exists = "File OLD.TXT already exists, OK to overwrite it (Y/N)?  \b";
    // Enter is no answer to the overwrite question, which is asked again; the n then leads back to
    // the file name prompt, where the keys run out.
    type("dOLD.TXT\r\rn");
    EXPECT_THROW(opendest(0, 0, 0), InputEnded);
    EXPECT_EQ(console(), kAsk + "D\r\n" + kName + "OLD.TXT\r\n" + exists + "\r\n" +
                             "\r\nY or N answer required:  \bN\r\n" + "\r\nEnter disk file name: ");
    EXPECT_EQ(drive.read("OLD.TXT"), "keep me");

    // After the y, the two Enters accept headers and margin.
    type("dold.txt\ry\r\r");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    std::fputs("new\n", target.outfp);
    EXPECT_EQ(closedest(), 0);
    // The stream writes each line feed as CR LF.
    EXPECT_EQ(drive.read("OLD.TXT"), "new\r\n");
}

TEST_F(Destination, NameRefusedOrCancelled) {
    // The x answers the key wait of the refusal; the name is then asked for again and Esc cancels
    // with 1.
    type("dMY LIST.TXT\rx\x1b");
    EXPECT_EQ(opendest(0, 0, 0), 1);
    EXPECT_EQ(console(),
              kAsk + "D\r\n" + kName + "MY LIST.TXT\r\n" +
                  shown("You don't really want a blank in the middle\nof the file name do you?", false, true) +
                  "\r\nEnter disk file name: *** Command aborted ***\r\n");

    // An empty name without Esc is an error rather than a cancel, so "What?" appears and waits for
    // a key.
    type("d\r");
    EXPECT_THROW(opendest(0, 0, 0), InputEnded);
    EXPECT_EQ(console(), kAsk + "D\r\n" + "\r\nEnter disk file name: \r\n" + shown("What?", true, true));
    EXPECT_EQ(target.outfp, dos_stdout());
}

TEST_F(Destination, FileThatCannotBeOpened) {
    // The missing directory is noticed only at the open, after all the questions; the final x
    // answers the message.
    type("dC:\\NODIR\\X.TXT\r\r\rx");
    EXPECT_EQ(opendest(0, 0, 0), 1);
    EXPECT_EQ(console(), kAsk + "D\r\n" + kName + "C:\\NODIR\\X.TXT\r\n" + kHeaders + "\r\n" + kMargin + "Y\b\r\n" +
                             shown("Unable to open C:\\NODIR\\X.TXT for output", true, true));
    EXPECT_EQ(target.outfp, dos_stdout());
}

// Above the message, a line names the printer setting and the reason.
TEST_F(Destination, PrinterThatCannotBeOpenedNamesTheSetting) {
    std::string nodir = drive.path("nodir/printer").string();
    setenv("TALBRICK_PRN", nodir.c_str(), 1);
    // The x is for the "Unable to open" message; the hint line above it takes no key.
    type("px");
    EXPECT_EQ(opendest(0, 0, 0), 1);
    EXPECT_EQ(console(), kAsk + "P\r\n\r\nTALBRICK_PRN=" + nodir + ": No such file or directory\x1b[K" +
                             shown("Unable to open PRN for output", true, true));

    unsetenv("TALBRICK_PRN");
    setenv("PATH", drive.root.c_str(), 1);   // no lpr either
    type("px");
    EXPECT_EQ(opendest(0, 0, 0), 1);
    EXPECT_EQ(console(), kAsk +
                             "P\r\n\r\nTALBRICK_PRN is unset and there is no lpr: set it to a file or |command\x1b[K" +
                             shown("Unable to open PRN for output", true, true));
}

TEST_F(Destination, StreamStartsCleanAndBreakFlagCleared) {
    // A break left over from earlier output must not stop the new report at once.
    breakflag = 1;
    type("s");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    EXPECT_EQ(breakflag, 0);
    EXPECT_FALSE(std::ferror(target.outfp));
}

}   // namespace
