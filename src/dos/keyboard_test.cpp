#include "dos/keyboard.h"
#include "dos/hooks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "testsupport/dialog.h"
#include "testsupport/threadwait.h"

namespace {

// Counted in the signal handler, read by the test's other thread.
std::atomic<int> breaks = 0;
void count_break() { ++breaks; }

class Keyboard : public DialogTest {};

TEST_F(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
    type(
        "a\x1b[A\x1b"
        "b");
    EXPECT_EQ(dos_getch(), 'a');
    EXPECT_EQ(dos_getch(), 0);
    EXPECT_EQ(dos_getch(), 0x48);
    EXPECT_EQ(dos_getch(), 0);
    EXPECT_EQ(dos_getch(), 0x30);
}

TEST_F(Keyboard, StatusPollTakesPendingCtrlCToBreakHandler) {
    breaks = 0;
    dos_setbreak(count_break);
    type("\x03x");
    EXPECT_NE(dos_kbhit(), 0);
    EXPECT_EQ(breaks.load(), 1);
    EXPECT_EQ(dos_getch(), 'x');
    EXPECT_EQ(dos_kbhit(), 0);
}

TEST_F(Keyboard, PlainReadReturnsCtrlCLikeAnyKey) {
    breaks = 0;
    dos_setbreak(count_break);
    type("\x03");
    EXPECT_EQ(dos_getch(), 0x03);
    EXPECT_EQ(breaks.load(), 0);
}

// A report writing to a device that takes its time (a printer command whose
// pipe is full) when Ctrl-Break comes: the write goes on to the end.
TEST_F(Keyboard, CtrlBreakDoesNotFailAWriteToASlowDevice) {
    breaks = 0;
    dos_setbreak(count_break);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::vector<char> block(1 << 16, 'x');
    ssize_t room = fcntl(fds[1], F_GETPIPE_SZ);
    ASSERT_EQ(write(fds[1], block.data(), static_cast<size_t>(room)), room);   // the pipe is full
    pthread_t writer = pthread_self();
    pid_t writer_id = gettid();
    bool signalled_in_write = false;
    // The break comes while the write waits, and the device reads again
    // only once it has been taken.
    std::thread device([&] {
        signalled_in_write = wait_in_syscall(writer_id, SYS_write);
        pthread_kill(writer, SIGINT);
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (breaks == 0 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        while (read(fds[0], block.data(), block.size()) > 0) {
        }
    });
    EXPECT_EQ(write(fds[1], "report", 6), 6);
    close(fds[1]);
    device.join();
    close(fds[0]);
    EXPECT_TRUE(signalled_in_write);
    EXPECT_EQ(breaks.load(), 1);
}

// Standard input from a pipe holding `bytes`, its writer closed, while
// the test runs.
class PipedInput {
  public:
    explicit PipedInput(const std::string& bytes) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(fds[1]);
        saved = dup(STDIN_FILENO);
        dup2(fds[0], STDIN_FILENO);
        close(fds[0]);
        kbd_queue_only(false);
    }
    ~PipedInput() {
        dup2(saved, STDIN_FILENO);
        close(saved);
    }

  private:
    int saved;
};

// A report polls between its rows; keys that end with the last answer
// must not end it there.
TEST_F(Keyboard, AtTheEndOfInputTheStatusPollSaysNoKeyAndOnlyAKeyReadEnds) {
    PipedInput input("ab");
    EXPECT_NE(dos_kbhit(), 0);
    EXPECT_EQ(dos_getch(), 'a');
    EXPECT_EQ(dos_getch(), 'b');
    EXPECT_TRUE(kbd_input_open());
    EXPECT_EQ(dos_kbhit(), 0);
    EXPECT_EQ(dos_kbhit(), 0);
    EXPECT_FALSE(kbd_input_open());
    EXPECT_THROW(dos_getch(), InputEnded);
}

TEST_F(Keyboard, FlushDiscardsTypeAhead) {
    type("abc");
    dos_flushkb();
    EXPECT_EQ(dos_kbhit(), 0);
    EXPECT_THROW(dos_getch(), InputEnded);
}

}   // namespace
