/*
 * Drives whole reports through opendest, putstr, newline, reportcheck and closedest, and compares
 * both the bytes that arrive and the text the user sees. The destination is a file, a shell
 * command, a full device or the screen, chosen by keys that must be queued with type before the
 * call that reads them. console() hands over the text shown so far and empties it, so a bare call
 * drops the opening dialog ahead of the part under test. The tests share target.outfp and
 * breakflag with the code they exercise.
 */
#include <cstdlib>
#include <string>

#include "console/position.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "dos/hooks.h"
#include "dos/keyboard.h"
#include "dos/prncode.h"
#include "output/destination.h"
#include "output/reportcheck.h"
#include "state/target.h"
#include "testsupport/dialog.h"
#include "testsupport/tempdrive.h"

namespace {

const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";

// Builds the console bytes of one message: bell and waits stand for a call without kMsgNoBeep and
// without kMsgNoWait. With both true the text starts with a bell and ends in the highlighted "hit
// any key" prompt.
std::string shown(const std::string& text, bool bell, bool waits) {
    return std::string(bell ? "\a" : "") + "\r\n" + kHigh + text + kNorm + "\x1b[K" +
           (waits ? kHigh + " - hit any key" + kNorm : "");
}

class ReportStream : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Connects Ctrl-C to breakflag as reportcheck expects: its keyboard poll meets the key,
        // this handler runs, and the flag is then tested.
        dos_setbreak([] { breakflag = 1; });
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early with its stream open. Closing here covers that, and
        // does nothing when outfp is already standard output.
        closedest();
        DialogTest::TearDown();
    }
    // A short report through the console's writing operations.
    static void write_lines(int n) {
        for (int i = 0; i < n; ++i) {
            putstr("Line of the report", 0);
            newline(0);
            // A fatal failure here returns from this helper only; the calling test carries on with
            // its next statement.
            ASSERT_EQ(reportcheck(), kReportGoOn);
        }
    }
    // The added entry puts drive F on /dev, so F:\FULL reaches the Linux device that refuses every
    // write for lack of space.
    TempDrive drive{'C', ";F=/dev"};
};

TEST_F(ReportStream, PrinterFileAndCommandGetCrLfLines) {
    const std::string expected = "Line of the report\r\nLine of the report\r\n";
    setenv("TALBRICK_PRN", drive.path("prn.out").c_str(), 1);
    type("p");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    write_lines(2);
    EXPECT_EQ(closedest(), 0);
    EXPECT_EQ(drive.read("prn.out"), expected);

    // A leading bar turns the setting from a file path into a shell command that gets the report
    // on its standard input.
    std::string cmd = "|cat >" + drive.path("piped.out").string();
    setenv("TALBRICK_PRN", cmd.c_str(), 1);
    type("P");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    write_lines(2);
    EXPECT_EQ(closedest(), 0);
    EXPECT_EQ(drive.read("piped.out"), expected);
    EXPECT_EQ(target.outfp, dos_stdout());
}

// The printer prints as the report goes: each row is there once written,
// before the report ends; a control string too.
TEST_F(ReportStream, ThePrinterGetsEachRowAsItIsWritten) {
    setenv("TALBRICK_PRN", drive.path("prn.out").c_str(), 1);
    type("p");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    write_lines(1);
    // Read before closedest on purpose: a row still held in a buffer would leave the file empty at
    // this point.
    EXPECT_EQ(drive.read("prn.out"), "Line of the report\r\n");
    const uint8_t reset[] = {0x1b, '@'};
    dos_putcontrol(target.outfp, reset, sizeof reset);
    EXPECT_EQ(drive.read("prn.out"), "Line of the report\r\n\x1b@");
    EXPECT_EQ(closedest(), 0);
}

TEST_F(ReportStream, FullDiskEndsTheReport) {
    // The y agrees to overwrite, because the device already exists as a file.
    type("dF:\\FULL\ry\r");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    console();
    int result = kReportGoOn;
    // Output is buffered, so the error surfaces only some lines after the first one. The bound
    // ends the loop if it never does.
    for (int i = 0; i < 100000 && result == kReportGoOn; ++i) {
        putstr("A line for a disk that is full", 0);
        newline(0);
        // The failing round waits for a key inside reportcheck, so one is queued in every round.
        // Rounds that go on leave it unread, and the flush below keeps such keys from piling up.
        type("x");
        result = reportcheck();
        if (result == kReportGoOn) dos_flushkb();
    }
    EXPECT_EQ(result, kReportFailed);
    EXPECT_EQ(console(), shown("Output error (full disk?)", true, true));
    EXPECT_EQ(target.outfp, dos_stdout());
    EXPECT_EQ(closedest(), 0);   // nothing left to close
}

TEST_F(ReportStream, FullDiskUnderOneBlockIsReportedAtTheClose) {
    type("dF:\\FULL\ry\r");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    // Three lines of 18 characters plus CR and LF make 60 bytes, which stay in the buffer. Each
    // reportcheck therefore sees no error, and the first real write happens in the close.
    write_lines(3);
    console();
    type("x");
    EXPECT_EQ(closedest(), 1);
    EXPECT_EQ(console(), shown("Output error (full disk?)", true, true));
    EXPECT_EQ(target.outfp, dos_stdout());
}

TEST_F(ReportStream, FailedCloseIsReported) {
    // cat takes the whole report, so no write fails; the exit status of 1 alone makes the close
    // fail.
    setenv("TALBRICK_PRN", "|cat >/dev/null; exit 1", 1);
    type("p");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    write_lines(1);
    console();
    type("x");
    EXPECT_EQ(closedest(), 1);
    EXPECT_EQ(console(), shown("Output error (full disk?)", true, true));
    EXPECT_EQ(target.outfp, dos_stdout());
}

TEST_F(ReportStream, FailingPrinterCommandSaysWhyAfterTheMessage) {
    // The command's own words never reach the screen.
    setenv("TALBRICK_PRN", "|echo printing; cat >/dev/null; echo 'lpr: Error - no default destination' >&2; exit 1", 1);
    // Capturing has to start before opendest launches the command, since a child process inherits
    // the output descriptors in force at that moment.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    type("p");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    write_lines(1);
    console();
    type("x");
    EXPECT_EQ(closedest(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(console(), shown("Output error (full disk?)\r\nlpr: Error - no default destination", true, true));

    // A command that gives up at once: the write fails, and it says why.
    setenv("TALBRICK_PRN", "|echo 'no printer here' >&2; exit 2", 1);
    type("p");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    int result = kReportGoOn;
    for (int i = 0; i < 100 && result == kReportGoOn; ++i) {
        putstr(std::string(4096, 'x').c_str(), 0);
        type("x");
        result = reportcheck();
        if (result == kReportGoOn) dos_flushkb();
    }
    EXPECT_EQ(result, kReportFailed);
    EXPECT_NE(console().find("Output error (full disk?)\r\nno printer here"), std::string::npos);
}

TEST_F(ReportStream, CtrlBreakAsksWhetherToAbort) {
    type("s");
    ASSERT_EQ(opendest(0, 0, 0), 0);
    console();
    const std::string question = shown("Abort printing (Y/N)? ", false, false) + " \b";
    // The first key raises breakflag, x is turned down by yesno and asked again, and n clears the
    // flag so that the report goes on.
    type(
        "\x03"
        "x"
        "n");
    EXPECT_EQ(reportcheck(), kReportGoOn);
    EXPECT_EQ(breakflag, 0);
    EXPECT_EQ(console(), question + "X\r\n\r\nY or N answer required:  \bN\r\n");

    type(
        "\x03"
        "y");
    EXPECT_EQ(reportcheck(), kReportAborted);
    EXPECT_EQ(breakflag, 1);
    EXPECT_EQ(console(), question + "Y\r\n");

    // Y ends the report; in the next one a key that is not Ctrl-C is left
    // for later and asks nothing.
    EXPECT_EQ(reportcheck(), kReportAborted);
    EXPECT_EQ(console(), "");
    type("s");
    // Opening the next report has to leave both the earlier Y and breakflag cleared; otherwise
    // reportcheck would abort at once or ask again.
    ASSERT_EQ(opendest(0, 0, 0), 0);
    console();
    type("a");
    EXPECT_EQ(reportcheck(), kReportGoOn);
    EXPECT_EQ(console(), "");
    // The poll in reportcheck only looks at the keyboard, so the key is still there to be read.
    EXPECT_EQ(dos_getch(), 'a');
}

}   // namespace
