#include "shell/startup.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/tempdrive.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

int run(const char* arg) {
    char name[] = "talbrick";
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

TEST(Startup, MalformedDriveMapIsReportedBeforeAnythingStarts) {
    TempDrive drive('C', ";A:/media/floppy");
    CaptureStderr();
    CaptureStdout();
    EXPECT_EQ(run("*"), 2);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(GetCapturedStderr(),
              "talbrick: TALBRICK_DRIVES: \"A:/media/floppy\" is not a drive; write L=path entries\n"
              "separated by \";\", for instance A=/media/floppy;C=/\n");
}

}   // namespace
