#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "dos/conout.h"
#include "dos/keyboard.h"
#include "dos/terminal.h"
#include "output/readychk.h"
#include "testsupport/dialog.h"
#include "testsupport/tempdrive.h"

namespace {

const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";
// Drive A stands for no folder; the map in force is B=/.
const std::string kNotReady = "\a\r\n" + kHigh + "DOS error 8002h reading drive A:, is disk properly inserted?\r\n" +
                              kNorm + "\x1b[K" + "No folder for A: in TALBRICK_DRIVES (in force: B=/)\r\n" +
                              "Hit Y to retry, N to cancel operation:  \b";

class DriveCheck : public DialogTest {
  protected:
    TempDrive drive{'A'};
    void unmap_a() {
        setenv("TALBRICK_DRIVES", "B=/", 1);
        dos_resetdrives();
    }
};

TEST_F(DriveCheck, ReadyDriveSaysNothing) {
    EXPECT_EQ(readychk("A:\\MARVOLAN.DIR"), 0);
    EXPECT_EQ(readychk("a:x"), 0);
    EXPECT_EQ(console(), "");
}

TEST_F(DriveCheck, NotReadyAsksUntilTheUserGivesUp) {
    unmap_a();
    type("xyn");
    EXPECT_EQ(readychk("A:\\MARVOLAN.DIR"), 1);
    EXPECT_EQ(console(), kNotReady + "X\r\n\r\nY or N answer required:  \bY\r\n" + kNotReady + "N\r\n");
}

TEST_F(DriveCheck, DriveOnAFolderThatCannotBeReadNamesTheFolder) {
    std::string gone = drive.path("gone").string();
    setenv("TALBRICK_DRIVES", ("A=" + gone + ";C=/").c_str(), 1);
    dos_resetdrives();
    type("n");
    EXPECT_EQ(readychk("A:\\MARVOLAN.DIR"), 1);
    EXPECT_NE(console().find("inserted?\r\n" + kNorm + "\x1b[KA: is " + gone +
                             " in TALBRICK_DRIVES, which cannot be read\r\nHit Y to retry"),
              std::string::npos);
}

TEST_F(DriveCheck, NameWithoutDriveChecksTheCurrentDrive) {
    // Only A is mapped; the current drive is C.
    type("n");
    EXPECT_EQ(readychk("MARVOLAN.DIR"), 1);
    EXPECT_NE(console().find("DOS error 8002h reading drive C:,"), std::string::npos);
}

TEST_F(DriveCheck, NoMemoryForTheSectorBuffer) {
    core_setbudget(uint64_t{1} << 30);
    core_setbudget((uint64_t{1} << 30) - coreleft() + 1023);
    type("x");
    EXPECT_EQ(readychk("A:\\MARVOLAN.DIR"), 1);
    EXPECT_EQ(console(),
              "\a\r\n" + kHigh + "Out of memory in readychk" + kNorm + "\x1b[K" + kHigh + " - hit any key" + kNorm);
}

// The keyboard and the screen on pipes, with the test as the user at the
// other end: it reads what the program shows and answers when asked.
class PipedTerminal {
  public:
    PipedTerminal() {
        if (pipe(keys_) != 0 || pipe(screen_) != 0) std::abort();
        saved_in_ = dup(STDIN_FILENO);
        saved_out_ = dup(STDOUT_FILENO);
        dup2(keys_[0], STDIN_FILENO);
        dup2(screen_[1], STDOUT_FILENO);
        close(screen_[1]);
        term_discard_output(false);
        conout_capture(false);
        kbd_queue_only(false);
    }
    ~PipedTerminal() {
        hang_up();
        close(screen_[0]);
    }

    // Standard input and output back; the screen pipe then ends.
    void restore() {
        term_flush();
        dup2(saved_in_, STDIN_FILENO);
        dup2(saved_out_, STDOUT_FILENO);
        close(saved_in_);
        close(saved_out_);
        close(keys_[0]);
    }

    // Reads the screen until `text` has appeared; false when the screen
    // ended or stayed silent far longer than any answer takes.
    bool wait_for(const std::string& text) {
        constexpr int kStuckMs = 20000;
        char buf[256];
        while (seen.find(text) == std::string::npos) {
            struct pollfd p {
                screen_[0], POLLIN, 0
            };
            if (poll(&p, 1, kStuckMs) <= 0) return false;
            ssize_t n = read(screen_[0], buf, sizeof buf);
            if (n <= 0) return false;
            seen.append(buf, static_cast<size_t>(n));
        }
        return true;
    }
    void read_to_end() { wait_for(std::string(1, '\0')); }

    void press(char key) {
        if (write(keys_[1], &key, 1) != 1) hang_up();
    }
    // No more keys: the program sees the end of its input.
    void hang_up() {
        if (keys_[1] >= 0) close(keys_[1]);
        keys_[1] = -1;
    }

    std::string seen;

  private:
    int keys_[2], screen_[2];
    int saved_in_, saved_out_;
};

TEST_F(DriveCheck, InsertingTheDiskAndAnsweringYContinues) {
    unmap_a();
    std::string floppy = drive.root.string();
    PipedTerminal user;
    std::thread at_the_keyboard([&] {
        if (!user.wait_for("cancel operation: ")) {
            user.hang_up();
            return;
        }
        // The disk goes in while the question waits.
        setenv("TALBRICK_DRIVES", ("A=" + floppy).c_str(), 1);
        dos_resetdrives();
        user.press('y');
        user.hang_up();   // a second question would find no answer
    });
    int result = -1;
    try {
        result = readychk("A:\\MARVOLAN.DIR");
    } catch (const InputEnded&) {
    }
    user.restore();
    at_the_keyboard.join();
    user.read_to_end();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(user.seen, kNotReady + "Y\r\n");
}

}   // namespace
