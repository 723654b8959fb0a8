// mkcat's own files: the database it writes, the description and the
// sources it reads, when they are FIFOs or devices, and the temporaries
// that an mkcat killed outright left.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "testsupport/indexfixture.h"
#include "testsupport/tempdrive.h"

namespace fs = std::filesystem;

namespace {

class MkcatSpecialFiles : public IndexTest {
  protected:
    void TearDown() override {
        if (peer >= 0) close(peer);
        IndexTest::TearDown();
    }
    void fifo(const std::string& name) { ASSERT_EQ(mkfifo(path(name).c_str(), 0666), 0); }
    fs::file_type type(const std::string& name) const { return fs::status(path(name)).type(); }
    int peer = -1;
};

// Nothing waits and nothing is replaced: a FIFO without a reader is
// refused, one with a reader and a device are written in place.
TEST_F(MkcatSpecialFiles, DatabaseOntoAFifoOrADevice) {
    putbytes("CAT.TXT", "disk WORK\n");
    ASSERT_EQ(mkcat("CAT.TXT CAT.DIR").status, 0);
    fifo("ALONE.DIR");
    Run r = mkcat("CAT.TXT ALONE.DIR");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, "mkcat: cannot write ALONE.DIR\n");
    EXPECT_EQ(type("ALONE.DIR"), fs::file_type::fifo);

    fifo("READ.DIR");
    peer = open(path("READ.DIR").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_EQ(mkcat("CAT.TXT READ.DIR").status, 0);
    std::string got(4096, '\0');
    got.resize(static_cast<size_t>(std::max<ssize_t>(0, read(peer, got.data(), got.size()))));
    EXPECT_EQ(got, bytes("CAT.DIR"));
    EXPECT_EQ(type("READ.DIR"), fs::file_type::fifo);

    make_null_device(path("NULL.DIR"));
    ASSERT_EQ(mkcat("CAT.TXT NULL.DIR").status, 0);
    EXPECT_EQ(type("NULL.DIR"), fs::file_type::character);
}

TEST_F(MkcatSpecialFiles, FifoAsDescriptionSourceOrCatalogueIsRefusedWithoutWaiting) {
    CatalogueTest::mkcat("CAT.DIR", "disk WORK\n");
    fifo("PIPE");
    const std::pair<const char*, const char*> cases[] = {
        {"PIPE OUT.DIR", "mkcat: PIPE: cannot read: No such file or directory\n"},
        {"index OUT.DIR PIPE", "mkcat: PIPE: not a directory or a disk image file\n"},
        {"add CAT.DIR PIPE", "mkcat: PIPE: not a directory or a disk image file\n"},
        {"add PIPE CAT.DIR", "mkcat: PIPE: not a catalogue file\n"},
    };
    for (const auto& [args, error] : cases) {
        SCOPED_TRACE(args);
        Run r = mkcat(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.errors, error);
    }
    EXPECT_EQ(type("PIPE"), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(path("OUT.DIR")));
}

// An mkcat add killed outright (SIGKILL) left its temporary beside the
// catalogue; the next one removes it, but not a running process's.
TEST_F(MkcatSpecialFiles, AddRemovesTemporariesThatAKilledMkcatLeft) {
    CatalogueTest::mkcat("CAT.DIR", "disk WORK\n");
    fs::create_directories(path("NEW"));
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    std::string left = ".CAT.DIR." + std::to_string(gone) + ".Qw3rTy";
    std::string running = ".CAT.DIR." + std::to_string(getpid()) + ".Qw3rTy";
    putbytes(left, "half a catalogue");
    putbytes(running, "another's");
    Run r = mkcat("add CAT.DIR NEW");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(fs::exists(path(left)));
    EXPECT_TRUE(fs::exists(path(running)));
}

// Run as root, as CI runs: another user's catalogue stays theirs, and one
// with a second name is not split from it.
TEST_F(MkcatSpecialFiles, AddKeepsTheCatalogueOwnersAndRefusesOneWithOtherLinks) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to give the catalogue to another user";
    CatalogueTest::mkcat("CAT.DIR", "disk WORK\n");
    ASSERT_EQ(chown(path("CAT.DIR").c_str(), 4321, 8765), 0);
    ASSERT_EQ(chmod(path("CAT.DIR").c_str(), 0640), 0);
    fs::create_directories(path("NEW"));
    ASSERT_EQ(mkcat("add CAT.DIR NEW").status, 0);
    struct stat st;
    ASSERT_EQ(stat(path("CAT.DIR").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    fs::create_hard_link(path("CAT.DIR"), path("SAME.DIR"));
    std::string before = bytes("CAT.DIR");
    fs::create_directories(path("MORE"));
    Run r = mkcat("add CAT.DIR MORE");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors.substr(r.errors.rfind("mkcat: CAT.DIR")),
              "mkcat: CAT.DIR: has other links, which a new catalogue would be split from; not written\n");
    EXPECT_EQ(bytes("CAT.DIR"), before);
    EXPECT_EQ(fs::hard_link_count(path("CAT.DIR")), 2u);
}

}   // namespace
