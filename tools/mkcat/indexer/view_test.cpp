// Views of host files and of parts of other views: what they read, where
// they end, and a folder's entry that is no longer the file lstat saw.
#include "mkcat/indexer/view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "mkcat/language/description.h"
#include "testsupport/tempdrive.h"

namespace {

struct MkcatView : ::testing::Test {
    TempDrive drive;

    std::string put(const std::string& name, const std::string& bytes) {
        std::string p = (drive.root / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    static struct stat seen(const std::string& p) {
        struct stat st;
        EXPECT_EQ(lstat(p.c_str(), &st), 0);
        return st;
    }
    static std::string refusal(const std::string& p, const struct stat& st) {
        try {
            mkcat::hostentryview(p, st);
        } catch (const mkcat::Error& e) {
            return e.what();
        }
        return "read";
    }
};

TEST_F(MkcatView, HostFilesAndRangesReadTheirBytesAndNoFurther) {
    mkcat::View file = mkcat::hostview(put("A.BIN", "0123456789"));
    EXPECT_EQ(file.size, 10u);
    EXPECT_EQ(mkcat::viewbytes(file), "0123456789");
    mkcat::View range = mkcat::rangeview(file, 4, 100);
    EXPECT_EQ(range.size, 6u);
    EXPECT_EQ(mkcat::viewbytes(range, 1, 3), "567");
    char out[8];
    EXPECT_EQ(range.read(4, out, sizeof out), 2u);
    EXPECT_EQ(mkcat::rangeview(range, 7, 1).size, 0u);
    EXPECT_THROW(mkcat::viewbytes(range, 5, 2), mkcat::Error);
    EXPECT_EQ(mkcat::viewbytes(mkcat::memoryview("abc"), 1, 2), "bc");
}

TEST_F(MkcatView, AFolderEntryIsReadOnlyWhileItIsTheRegularFileThatWasSeen) {
    std::string p = put("A.ZIP", "PK");
    struct stat st = seen(p);
    EXPECT_EQ(mkcat::viewbytes(mkcat::hostentryview(p, st)), "PK");

    // Swapped for a link to a device, or for another file, after lstat. The
    // file seen is kept aside, so that no new file can take its inode.
    std::filesystem::rename(p, drive.root / "SEEN.ZIP");
    ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0);
    EXPECT_EQ(refusal(p, st), "changed while it was read");
    std::filesystem::rename(put("B.ZIP", "PK"), p);
    EXPECT_EQ(refusal(p, st), "changed while it was read");
    EXPECT_EQ(refusal((drive.root / "GONE.ZIP").string(), st), "cannot read: No such file or directory");

    // A source named on the command line may be a link to its file.
    std::string link = (drive.root / "LINK.IMG").string();
    ASSERT_EQ(symlink(p.c_str(), link.c_str()), 0);
    EXPECT_EQ(mkcat::viewbytes(mkcat::hostview(link)), "PK");
}

}   // namespace
