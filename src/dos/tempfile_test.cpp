#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "dos/ending.h"
#include "dos/resolve.h"
#include "dos/tempfile.h"
#include "testsupport/tempdrive.h"

namespace fs = std::filesystem;

namespace {

// The names in the drive's root folder.
std::set<std::string> names(const TempDrive& drive) {
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(drive.root)) found.insert(e.path().filename().string());
    return found;
}

// The id of a process that has ended.
pid_t ended_process() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(TempFile, IsNamedWithALeadingDotTheTargetAndTheProcess) {
    TempDrive drive;
    DosTempFile t;
    ASSERT_EQ(dos_tempcreate("C:\\MARVOLAN.CNF", &t), 0);
    std::regex name("\\.MARVOLAN\\.CNF\\." + std::to_string(getpid()) + "\\.[A-Za-z0-9]{6}");
    EXPECT_EQ(fs::path(t.path).parent_path(), drive.root);
    EXPECT_TRUE(std::regex_match(fs::path(t.path).filename().string(), name)) << t.path;
    dos_tempdiscard(&t);
    EXPECT_TRUE(names(drive).empty());
}

// A temporary left behind never stands in for the file it was to replace.
TEST(TempFile, NoDosNameFindsATemporary) {
    TempDrive drive;
    DosTempFile t;
    ASSERT_EQ(dos_tempcreate("C:\\CAT.DIR", &t), 0);
    for (const char* name : {"C:\\CAT.DIR", "C:\\cat.dir", "C:\\CAT"}) {
        EXPECT_EQ(fs::path(dos_hostpath(name)).parent_path(), drive.root) << name;
        EXPECT_NE(dos_hostpath(name), t.path) << name;
    }
    dos_tempdiscard(&t);
}

// What a process killed outright (SIGKILL) left behind goes, and nothing
// else: not another running process's, not a file of the user's.
TEST(TempFile, TemporariesOfEndedProcessesBesideTheTargetAreRemoved) {
    TempDrive drive;
    std::string dead = std::to_string(ended_process()), running = std::to_string(getppid());
    const std::set<std::string> kept = {
        "MARVOLAN.CNF",
        ".MARVOLAN.CNF." + running + ".aB3xYz",   // its process still runs
        ".MARVOLAN.CNF.notes",                    // the user's
        ".MARVOLAN.CNF." + dead + ".ab",          // not a temporary's name
        ".OTHER.CNF." + dead + ".aB3xYz",         // another target's
    };
    for (const std::string& n : kept) drive.write(n, "kept");
    drive.write(".MARVOLAN.CNF." + dead + ".aB3xYz", "left behind");
    DosTempFile t;
    ASSERT_EQ(dos_tempcreate("C:\\MARVOLAN.CNF", &t), 0);
    std::fputs("new", t.fp);
    ASSERT_EQ(dos_tempcommit(&t), 0);
    EXPECT_EQ(names(drive), kept);
    EXPECT_EQ(drive.read("MARVOLAN.CNF"), "new");
}

// SIGTERM (or any signal that ends the program) in the middle of a save,
// with as many temporaries pending as may be.
TEST(TempFile, AnEndingSignalRemovesTheTemporaryFilesBeingWritten) {
    TempDrive drive;
    drive.write("OTHER.CNF", "old");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        ending_signals();
        DosTempFile t[kTempPending];
        for (DosTempFile& each : t) {
            if (dos_tempcreate("C:\\OTHER.CNF", &each) != 0) _exit(1);
            std::fputs("half", each.fp);
            std::fflush(each.fp);
        }
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(2);
    }
    char x;
    ASSERT_EQ(read(ready[0], &x, 1), 1);
    EXPECT_EQ(names(drive).size(), 1u + kTempPending);   // the temporaries are there
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(names(drive), std::set<std::string>{"OTHER.CNF"});
    EXPECT_EQ(drive.read("OTHER.CNF"), "old");
}

TEST(TempFile, OneMoreThanMayBePendingIsRefusedUntilOneIsDone) {
    TempDrive drive;
    DosTempFile t[kTempPending + 1];
    for (int i = 0; i < kTempPending; ++i) ASSERT_EQ(dos_tempcreate(("C:\\F" + std::to_string(i)).c_str(), &t[i]), 0);
    EXPECT_EQ(dos_tempcreate("C:\\LAST", &t[kTempPending]), 1);
    EXPECT_EQ(errno, EMFILE);
    EXPECT_EQ(names(drive).size(), static_cast<size_t>(kTempPending));
    ASSERT_EQ(dos_tempcommit(&t[0]), 0);
    ASSERT_EQ(dos_tempcreate("C:\\LAST", &t[kTempPending]), 0);
    dos_tempdiscard(&t[kTempPending]);
    for (int i = 1; i < kTempPending; ++i) dos_tempdiscard(&t[i]);
    EXPECT_EQ(names(drive), std::set<std::string>{"F0"});
}

// Run as root, a file of another user's stays theirs, with its mode; one
// with a second link is left as it is.
TEST(TempFile, KeepsOwnerGroupAndModeAndRefusesAFileWithOtherLinks) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user";
    TempDrive drive;
    drive.write("THEIRS", "old");
    ASSERT_EQ(chown(drive.path("THEIRS").c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(drive.path("THEIRS").c_str(), 0640), 0);
    DosTempFile t;
    ASSERT_EQ(dos_tempcreate("C:\\THEIRS", &t), 0);
    ASSERT_EQ(dos_tempcommit(&t), 0);
    struct stat st;
    ASSERT_EQ(stat(drive.path("THEIRS").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    drive.write("LINKED", "old");
    ASSERT_EQ(link(drive.path("LINKED").c_str(), drive.path("OTHER").c_str()), 0);
    EXPECT_EQ(dos_tempcreate("C:\\LINKED", &t), 1);
    EXPECT_EQ(errno, EMLINK);
    EXPECT_EQ(names(drive), (std::set<std::string>{"LINKED", "OTHER", "THEIRS"}));
}

}   // namespace
