#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "dos/files.h"
#include "dos/hooks.h"
#include "dos/keyboard.h"
#include "dos/printer.h"
#include "dos/prncode.h"
#include "dos/prncommand.h"
#include "testsupport/tempdrive.h"
#include "testsupport/threadwait.h"

namespace fs = std::filesystem;

namespace {

class PrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/prnXXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Sends the text to PRN in text mode; the result of closing it.
    static int print(const char* text) {
        FILE* prn = dos_fopen("PRN", "w");
        if (prn == nullptr) return -2;
        std::fputs(text, prn);
        return dos_fclose(prn);
    }
    fs::path dir;
};

TEST_F(PrinterTest, PathReceivesEachReportWithCrLf) {
    std::string out = (dir / "printer.out").string();
    setenv("TALBRICK_PRN", out.c_str(), 1);
    EXPECT_EQ(print("first\npage\n"), 0);
    EXPECT_EQ(print("second\n"), 0);
    EXPECT_EQ(read_host_file(out), "first\r\npage\r\nsecond\r\n");
}

TEST_F(PrinterTest, CommandReceivesTheReportOnItsInput) {
    std::string cmd = "|cat >" + (dir / "piped.out").string();
    setenv("TALBRICK_PRN", cmd.c_str(), 1);
    EXPECT_EQ(print("a line\nanother\n"), 0);
    EXPECT_EQ(read_host_file(dir / "piped.out"), "a line\r\nanother\r\n");

    // Binary mode passes the bytes as they are.
    FILE* prn = dos_fopen("prn", "wb");
    ASSERT_NE(prn, nullptr);
    std::fputs("raw\n", prn);
    EXPECT_EQ(dos_fclose(prn), 0);
    EXPECT_EQ(read_host_file(dir / "piped.out"), "raw\n");
}

TEST_F(PrinterTest, FailingCommandIsAFailedClose) {
    setenv("TALBRICK_PRN", "|cat >/dev/null; exit 3", 1);
    EXPECT_EQ(print("x\n"), EOF);
    // A reader that is gone leaves the program running; the close fails.
    setenv("TALBRICK_PRN", "|exec true", 1);
    FILE* prn = dos_fopen("PRN", "w");
    ASSERT_NE(prn, nullptr);
    std::string block(1 << 16, 'x');
    for (int i = 0; i < 16 && !std::ferror(prn); ++i) std::fputs(block.c_str(), prn);
    EXPECT_TRUE(std::ferror(prn));
    EXPECT_EQ(dos_fclose(prn), EOF);
}

// The printer command stops reading: a write to it waits, and the stall
// handler is asked at once. `answer` is what the user says.
struct Stall {
    static inline int asked = 0;
    static inline bool answer = false;
    static bool ask() {
        ++asked;
        return answer;
    }
};

class PrinterStall : public PrinterTest {
  protected:
    void SetUp() override {
        PrinterTest::SetUp();
        Stall::asked = 0;
        dos_setprinterstall(Stall::ask);
    }
    void TearDown() override {
        dos_setprinterstall(nullptr);
        PrinterTest::TearDown();
    }
    // The printer command, its process id kept in `pidfile`.
    void command(const std::string& rest) {
        std::string cmd = "|echo $$ >" + (dir / "pid").string() + "; " + rest;
        setenv("TALBRICK_PRN", cmd.c_str(), 1);
    }
    pid_t pid() { return static_cast<pid_t>(std::stol(read_host_file(dir / "pid"))); }
    // More than the pipe holds, so that the write must wait.
    static std::string report() { return std::string(300000, 'x'); }
};

TEST_F(PrinterStall, NoToTheQuestionWaitsTillThePrinterTakesTheWholeReport) {
    Stall::answer = false;
    command("sleep 0.5; exec cat >" + (dir / "out").string());
    FILE* prn = dos_fopen("PRN", "wb");
    ASSERT_NE(prn, nullptr);
    std::fputs(report().c_str(), prn);
    EXPECT_EQ(dos_fclose(prn), 0);
    EXPECT_GE(Stall::asked, 1);
    EXPECT_EQ(read_host_file(dir / "out"), report());
}

// Given up, the rest goes nowhere; the deinit string still goes when the
// printer takes it within a second.
TEST_F(PrinterStall, GivenUpTheRestIsDroppedButTheControlBytesTheyTakeInTime) {
    Stall::answer = true;
    command("sleep 0.2; exec cat >" + (dir / "out").string());
    FILE* prn = dos_fopen("PRN", "wb");
    ASSERT_NE(prn, nullptr);
    std::fputs(report().c_str(), prn);
    EXPECT_FALSE(std::ferror(prn));
    const uint8_t deinit[] = {0x1b, '@', 0x0c};
    dos_putcontrol(prn, deinit, sizeof deinit);
    std::fputs("dropped", prn);
    EXPECT_EQ(dos_fclose(prn), 0);
    EXPECT_EQ(Stall::asked, 1);
    std::string out = read_host_file(dir / "out");
    EXPECT_LT(out.size(), report().size());
    EXPECT_EQ(out.substr(out.size() - 3), "\x1b@\x0c");
}

// A command that never reads again: nothing more waits for it, and it is
// ended (SIGTERM, then SIGKILL) a grace after its input closed.
TEST_F(PrinterStall, GivenUpACommandThatGoesOnIsEnded) {
    Stall::answer = true;
    printer_setgrace(std::chrono::milliseconds(50));
    for (const char* rest : {"exec sleep 20", "trap '' TERM; sleep 20"}) {
        SCOPED_TRACE(rest);
        command(rest);
        FILE* prn = dos_fopen("PRN", "wb");
        ASSERT_NE(prn, nullptr);
        std::fputs(report().c_str(), prn);
        const uint8_t deinit[] = {0x1b, '@'};
        dos_putcontrol(prn, deinit, sizeof deinit);
        EXPECT_EQ(dos_fclose(prn), 0);
        EXPECT_NE(kill(pid(), 0), 0);
    }
}

// All of a short report is in the pipe, but the command does not end: the
// close waits for it, and a Ctrl-Break (SIGINT) still asks. No key can ask
// first: the test's own input is not watched.
TEST_F(PrinterStall, ClosingWaitsForTheCommandButCtrlBreakStillAsks) {
    Stall::answer = true;
    printer_setgrace(std::chrono::milliseconds(50));
    kbd_queue_only(true);
    dos_setbreak([] {});
    command("exec sleep 20");
    FILE* prn = dos_fopen("PRN", "w");
    ASSERT_NE(prn, nullptr);
    std::fputs("short\n", prn);
    pthread_t closing = pthread_self();
    pid_t closing_id = gettid();
    bool signalled_in_wait = false;
    std::thread user([&] {
        signalled_in_wait = wait_in_syscall(closing_id, SYS_ppoll);
        pthread_kill(closing, SIGINT);
    });
    EXPECT_EQ(dos_fclose(prn), 0);
    user.join();
    EXPECT_TRUE(signalled_in_wait);
    EXPECT_EQ(Stall::asked, 1);
    EXPECT_NE(kill(pid(), 0), 0);
}

TEST_F(PrinterTest, UnsetUsesLprOnThePathElseThereIsNoPrinter) {
    setenv("PATH", dir.c_str(), 1);
    EXPECT_EQ(dos_fopen("PRN", "w"), nullptr);
    std::string lpr = (dir / "lpr").string();
    std::ofstream(lpr) << "#!/bin/sh\n/bin/cat >" << (dir / "lpr.out").string() << "\n";
    fs::permissions(lpr, fs::perms::owner_all);
    setenv("TALBRICK_PRN", "", 1);
    EXPECT_EQ(print("via lpr\n"), 0);
    EXPECT_EQ(read_host_file(dir / "lpr.out"), "via lpr\r\n");
}

}   // namespace
