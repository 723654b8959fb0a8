#include "dos/hostfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dos/files.h"
#include "dos/tempfile.h"
#include "testsupport/tempdrive.h"

namespace fs = std::filesystem;

namespace {

// A file the program names that is no regular file, and what stands at the
// other end of it while the program opens it.
enum class Kind { fifo_alone, fifo_with_peer, null_device, socket };

struct Special {
    Kind kind;
    const char* what;
};

const Special kSpecials[] = {
    {Kind::fifo_alone, "a FIFO that nobody holds open"},
    {Kind::fifo_with_peer, "a FIFO with a reader or writer"},
    {Kind::null_device, "a character device"},
    {Kind::socket, "a socket"},
};

class HostFile : public ::testing::Test {
  protected:
    void TearDown() override { close_peer(); }

    void close_peer() {
        if (peer >= 0) close(peer);
        peer = -1;
    }

    // Makes NAME in drive C as `kind`.
    void make(Kind kind) {
        std::string p = drive.path("NAME").string();
        if (kind == Kind::fifo_alone || kind == Kind::fifo_with_peer) {
            ASSERT_EQ(mkfifo(p.c_str(), 0666), 0);
        }
        if (kind == Kind::null_device) make_null_device(p);
        if (kind == Kind::socket) {
            int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            struct sockaddr_un addr {};
            addr.sun_family = AF_UNIX;
            ASSERT_LT(p.size(), sizeof addr.sun_path);
            p.copy(addr.sun_path, p.size());
            ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            close(s);
        }
    }

    // A reader of the FIFO, or a writer that has put `bytes` in it.
    void open_peer(bool reader, const std::string& bytes = "") {
        peer = open(drive.path("NAME").c_str(), reader ? O_RDONLY | O_NONBLOCK : O_RDWR);
        ASSERT_GE(peer, 0);
        if (!reader) {
            ASSERT_EQ(write(peer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        }
    }

    std::string from_peer() {
        char buf[256];
        ssize_t n = read(peer, buf, sizeof buf);
        return n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
    }

    // Still what it was, and nothing beside it.
    void expect_kept(Kind kind) {
        fs::file_type type = fs::status(drive.path("NAME")).type();
        fs::file_type wanted = kind == Kind::null_device ? fs::file_type::character
                               : kind == Kind::socket    ? fs::file_type::socket
                                                         : fs::file_type::fifo;
        EXPECT_EQ(type, wanted);
        EXPECT_EQ(drive.entries(), 1);
    }

    TempDrive drive;
    int peer = -1;
};

// A report or an export: written in place where something takes it,
// refused at once where nothing would.
TEST_F(HostFile, ReportOntoASpecialFileIsWrittenInPlaceOrRefused) {
    for (const Special& s : kSpecials) {
        SCOPED_TRACE(s.what);
        fs::remove(drive.path("NAME"));
        make(s.kind);
        if (s.kind == Kind::fifo_with_peer) open_peer(true);
        errno = 0;
        FILE* out = dos_fopen("C:\\NAME", "w");
        bool takes = s.kind == Kind::fifo_with_peer || s.kind == Kind::null_device;
        ASSERT_EQ(out != nullptr, takes);
        if (out != nullptr) {
            std::fputs("report\n", out);
            EXPECT_EQ(dos_fclose(out), 0);
        } else {
            EXPECT_EQ(errno, ENXIO);
        }
        if (s.kind == Kind::fifo_with_peer) {
            EXPECT_EQ(from_peer(), "report\r\n");
        }
        expect_kept(s.kind);
        close_peer();
    }
}

// The configuration file: only a regular file is replaced.
TEST_F(HostFile, SaveOntoASpecialFileNeverReplacesIt) {
    for (const Special& s : kSpecials) {
        SCOPED_TRACE(s.what);
        fs::remove(drive.path("NAME"));
        make(s.kind);
        if (s.kind == Kind::fifo_with_peer) open_peer(true);
        DosTempFile t;
        bool takes = s.kind == Kind::fifo_with_peer || s.kind == Kind::null_device;
        ASSERT_EQ(dos_tempcreate("C:\\NAME", &t) == 0, takes);
        if (takes) {
            EXPECT_EQ(drive.entries(), 1);   // no temporary file beside it
            std::fputs("settings", t.fp);
            EXPECT_EQ(dos_tempcommit(&t), 0);
        }
        if (s.kind == Kind::fifo_with_peer) {
            EXPECT_EQ(from_peer(), "settings");
        }
        expect_kept(s.kind);
        close_peer();
    }
}

// The database, a configuration file, a profile: a FIFO is read while a
// writer holds it, and is not there otherwise.
TEST_F(HostFile, ReadingAFifoNeverWaitsForAWriter) {
    make(Kind::fifo_alone);
    errno = 0;
    EXPECT_EQ(dos_fopen("C:\\NAME", "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(dos_fopen("C:\\NAME", "r"), nullptr);

    open_peer(false, "catalogue");
    FILE* in = dos_fopen("C:\\NAME", "rb");
    ASSERT_NE(in, nullptr);
    close_peer();
    char buf[32] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof buf, in), 9u);
    EXPECT_STREQ(buf, "catalogue");
    dos_fclose(in);
    expect_kept(Kind::fifo_alone);
}

// Run in a child, so that the test's own descriptors stay as they are.
int in_child(void (*body)()) {
    pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostStdio, ClosedStandardDescriptorsGetTheNullDeviceSoNoFileTakesTheirPlace) {
    EXPECT_EQ(in_child([] {
                  close(STDIN_FILENO);
                  close(STDOUT_FILENO);
                  close(STDERR_FILENO);
                  host_openstdio();
                  int fd = open("/dev/zero", O_RDONLY);
                  struct stat out, null;
                  fstat(STDOUT_FILENO, &out);
                  stat("/dev/null", &null);
                  _exit(fd > STDERR_FILENO && out.st_rdev == null.st_rdev ? 0 : 1);
              }),
              0);
}

}   // namespace
