/*
 * Calls talbrick_main inside the test process with a single argument while standard output and
 * standard error are captured. The arguments used here make it return a status before the terminal
 * is started; a run that got further would end in the menu loop, which does not return.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testsupport/tempdrive.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

int run(const char* arg) {
    char name[] = "talbrick";
    // argv needs writable characters, which a string literal does not give, and ends in a null
    // pointer that argc does not count.
    std::string copy = arg;
    char* argv[] = {name, copy.data(), nullptr};
    return talbrick_main(2, argv);
}

TEST(Startup, HelpNamesTheEnvironmentAndTheDosNames) {
    CaptureStdout();
    EXPECT_EQ(run("--help"), 0);
    std::string help = GetCapturedStdout();
    for (const char* word : {"MRVLCNF", "MRVLDIR", "KTZPRINT", "COMSPEC", "TALBRICK_DRIVES", "TALBRICK_PRN",
                             "TALBRICK_PRNCODE", "TALBRICK_CORE", "C:\\CATALOG\\MARVOLAN.DIR", "PRN is the printer"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

// Options are answered before the screen is touched: the usage or the
// version on standard output, a wrong one the usage on standard error.
TEST(Startup, OptionsAreAnsweredWithoutTouchingTheScreen) {
    // In the last case the escape byte 1Bh is shown as ^ and 1Bh xor 40h, which is [, so the text
    // reads ^[ followed by the argument's own [2J.
    struct Case {
        const char* arg;
        int status;
        const char* out;   // how standard output starts
        const char* err;   // how standard error starts
    } cases[] = {
        {"-h", 0, "Usage: talbrick ", ""},
        {"--help", 0, "Usage: talbrick ", ""},
        {"--version", 0, "talbrick 3.37\n", ""},
        {"-x", 2, "", "talbrick: unknown option -x\nUsage: talbrick "},
        {"--bogus\x1b[2J", 2, "", "talbrick: unknown option --bogus^[[2J\nUsage: talbrick "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        CaptureStderr();
        CaptureStdout();
        EXPECT_EQ(run(c.arg), c.status);
        std::string out = GetCapturedStdout();
        std::string err = GetCapturedStderr();
        EXPECT_EQ(out.substr(0, std::strlen(c.out)), c.out);
        EXPECT_EQ(err.substr(0, std::strlen(c.err)), c.err);
        // An empty prefix matches any output, so a stream that should stay silent needs this check
        // of its own.
        if (c.out[0] == '\0') {
            EXPECT_EQ(out, "");
        }
        if (c.err[0] == '\0') {
            EXPECT_EQ(err, "");
        }
    }
}

TEST(Startup, MalformedDriveMapIsReportedBeforeAnythingStarts) {
    TempDrive drive('C', ";A:/media/floppy");
    CaptureStderr();
    CaptureStdout();
    // The * keeps the default configuration file and is no option, so the run gets past the
    // options to the drive map, where a colon stands in place of the equals sign.
    EXPECT_EQ(run("*"), 2);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(GetCapturedStderr(),
              "talbrick: TALBRICK_DRIVES: \"A:/media/floppy\" is not a drive; write L=path entries\n"
              "separated by \";\", for instance A=/media/floppy;C=/\n");
}

}   // namespace
