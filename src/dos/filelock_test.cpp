/*
 * Exercises the lock and the stamps on real files in a temporary drive. Two lock objects in one
 * process stand for two programs, which works because flock ties a lock to each separate open of
 * the file. The fixture's rename plays the part of a writer that replaces the file while another
 * waits.
 */
#include "dos/filelock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "testsupport/tempdrive.h"

namespace {

class FileLock : public ::testing::Test {
  protected:
    void SetUp() override { drive.write("CAT.DIR", "first"); }
    void TearDown() override {
        // Unlocking does nothing when no lock is held, so a test may end in either state.
        dos_unlock(&held);
        dos_unlock(&other);
    }
    // Another writer's way: a new file renamed over the name.
    void replace(const std::string& bytes) {
        drive.write("NEW", bytes);
        std::filesystem::rename(drive.path("NEW"), file);
    }
    TempDrive drive;
    std::string file = drive.path("CAT.DIR").string();
    DosFileLock held, other;
};

TEST_F(FileLock, AHeldLockMakesTheNextWaitSayingSoOnceThenGiveUp) {
    ASSERT_EQ(dos_lockfile(file, 0, nullptr, &held), 0);
    int told = 0;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(dos_lockfile(
                  file, 0.3, [&] { ++told; }, &other),
              1);
    EXPECT_EQ(errno, ETIMEDOUT);
    // The wait must last its full 0.3 seconds, though retries come every 50 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(other.fd, -1);
    dos_unlock(&held);
    EXPECT_EQ(dos_lockfile(
                  file, 0, [&] { ++told; }, &other),
              0);
    // Still 1: the free lock was taken at the first attempt, without calling the callback.
    EXPECT_EQ(told, 1);
}

// The one that waited gets the file the writer put in place, not the old
// one that it waited on.
TEST_F(FileLock, AWaiterLocksTheFileThatReplacedTheOneItWaitedFor) {
    ASSERT_EQ(dos_lockfile(file, 0, nullptr, &held), 0);
    std::promise<void> waits;
    auto waiter = std::async(std::launch::async, [&] {
        return dos_lockfile(
            file, 30, [&] { waits.set_value(); }, &other);
    });
    // Returns once the waiter has found the lock busy, so the replacement surely happens during
    // its wait. The callback must run only once, as a second set_value would throw.
    waits.get_future().wait();
    replace("second, longer");
    dos_unlock(&held);
    ASSERT_EQ(waiter.get(), 0);
    EXPECT_TRUE(dos_lockcurrent(other, file));
    // "second, longer" has 14 bytes, the old "first" only 5, so the size shows which file was
    // locked.
    EXPECT_EQ(other.stamp.size, 14);
}

TEST_F(FileLock, ALockIsNoLongerCurrentOnceTheFileIsReplacedOrWritten) {
    ASSERT_EQ(dos_lockfile(file, 0, nullptr, &held), 0);
    EXPECT_TRUE(dos_lockcurrent(held, file));
    // The bytes are the same as before; the new file's inode is what gives it away.
    replace("first");
    EXPECT_FALSE(dos_lockcurrent(held, file));
    dos_unlock(&held);

    ASSERT_EQ(dos_lockfile(file, 0, nullptr, &held), 0);
    drive.write("CAT.DIR", "written in place");
    EXPECT_FALSE(dos_lockcurrent(held, file));
}

TEST_F(FileLock, NoFileNoLock) {
    EXPECT_EQ(dos_lockfile(drive.path("NONE").string(), 1, nullptr, &held), 1);
    EXPECT_EQ(errno, ENOENT);
}

TEST(FileStamp, TellsTheSameFileUnchangedFromAChangedOrAnotherOne) {
    TempDrive drive;
    drive.write("A", "one");
    std::string a = drive.path("A").string();
    DosFileStamp read = dos_filestamp(a);
    EXPECT_TRUE(dos_samestamp(read, dos_filestamp(a)));
    // The size grows from 3 to 8 bytes, so the stamps differ even if both writes get the same
    // time.
    drive.write("A", "one more");
    EXPECT_FALSE(dos_samestamp(read, dos_filestamp(a)));
    EXPECT_FALSE(dos_samestamp(read, dos_filestamp(drive.path("B").string())));
    // Two absent files count as the same, whatever their names.
    EXPECT_TRUE(dos_samestamp(dos_filestamp(drive.path("B").string()), DosFileStamp{}));
}

}   // namespace
