/*
 * Runs the S command through menupass with COMSPEC pointing at small scripts, and checks what the
 * user sees afterwards. The cases are a shell that ran, the notice on a direct video screen, and a
 * shell that could not start.
 */
#include "shell/commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/menu.h"
#include "testsupport/dialog.h"
#include "testsupport/tempdrive.h"

namespace {

class Shell : public DialogTest {
  protected:
    // COMSPEC names a script with these lines.
    void shell_script(const std::string& lines) {
        drive.write("shell.sh", "#!/bin/sh\n" + lines);
        // Without execute permission the script could not be started, which is the very failure
        // another test provokes.
        std::filesystem::permissions(drive.path("shell.sh"), std::filesystem::perms::owner_all);
        setenv("COMSPEC", drive.path("shell.sh").c_str(), 1);
    }
    TempDrive drive;
};

// sh exits with 127 when its last command is not found. That status must not be mistaken for a
// shell that failed to load.
TEST_F(Shell, ShellWhoseLastCommandWasNotFoundRanAllTheSame) {
    shell_script("no-such-command-here 2>/dev/null\n");
    type("s");
    menupass();
    std::string shown = console();
    EXPECT_NE(shown.find("Loading secondary copy of COMMAND.COM, type EXIT to return to TALBRICK\r\n"),
              std::string::npos);
    EXPECT_EQ(shown.find("Unable to load COMMAND.COM"), std::string::npos);
    // With menushown at 0 the next pass clears the screen and draws the menu afresh.
    EXPECT_EQ(menushown, 0);
}

TEST_F(Shell, ShellNoticeStaysOnTheDirectVideoScreen) {
    shell_script("exit 0\n");
    use_direct_video();
    type("s");
    menupass();
    EXPECT_EQ(row(0), "Loading secondary copy of COMMAND.COM, type EXIT to return to TALBRICK");
    // A row takes 160 bytes, so 160 is the start of the second row, just below the notice.
    EXPECT_EQ(cursorpos, 160);
}

TEST_F(Shell, ShellThatCannotStartIsReportedOnTheStatusLine) {
    // One path does not exist; the other names a file that exists but is not executable.
    const char* cannot_start[] = {"/no/such/shell", "shell.sh"};
    drive.write("shell.sh", "not executable\n");
    for (const char* comspec : cannot_start) {
        std::string path = comspec[0] == '/' ? comspec : drive.path(comspec).string();
        setenv("COMSPEC", path.c_str(), 1);
        // The blank after s answers "hit any key".
        type("s ");
        menupass();
        EXPECT_NE(console().find("\x1b[25;1H\x1b[1;37;40mUnable to load COMMAND.COM\x1b[0;37;40m\x1b[K"
                                 "\x1b[1;37;40m - hit any key"),
                  std::string::npos)
            << comspec;
    }
}

}   // namespace
