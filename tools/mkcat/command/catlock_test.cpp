// Two writers of one catalogue: mkcat add under the catalogue's lock, and
// two mkcat index of one new name.
#include "mkcat/command/catlock.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "dos/filelock.h"
#include "testsupport/indexfixture.h"

namespace fs = std::filesystem;

namespace {

// Each test starts from a catalogue with the one disk OLD and three folders, each with a single
// file to index. Through `held` the test process itself plays the other program that has the lock.
class CatalogueLocking : public IndexTest {
  protected:
    void SetUp() override {
        IndexTest::SetUp();
        // Named in full because a plain mkcat(...) in these tests runs the command and returns its
        // Run.
        CatalogueTest::mkcat("CAT.DIR", "disk OLD\n");
        for (const char* source : {"SRC1", "SRC2", "SRC3"}) {
            fs::create_directories(path(source));
            putbytes(std::string(source) + "/A.TXT", source);
        }
    }
    void TearDown() override {
        // Also releases the lock when a failed ASSERT has ended the test early.
        dos_unlock(&held);
        IndexTest::TearDown();
    }
    // The volume names in the catalogue, in its order.
    std::string volumes() {
        load("C:\\CAT.DIR");
        std::istringstream lines(dump());
        std::string out;
        for (std::string line; std::getline(lines, line);) {
            // The name fills columns 1 to 11 after the bracket, padded with spaces, so OLD comes
            // out as its three letters, eight spaces and the bar.
            if (line.size() > 12 && line[0] == '[') out += line.substr(1, 11) + "|";
        }
        return out;
    }
    // True once `text` is in the file, waiting up to 30 seconds.
    bool appears(const std::string& name, const std::string& text) {
        for (int i = 0; i < 600; ++i) {
            if (bytes(name).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    DosFileLock held;
};

TEST_F(CatalogueLocking, AddWaitsForTheLockThenAddsItsDisk) {
    ASSERT_EQ(dos_lockfile(path("CAT.DIR"), 0, nullptr, &held), 0);
    // Runs on a second thread because the command cannot finish until this one releases the lock.
    auto add = std::async(std::launch::async, [&] { return mkcat("add CAT.DIR SRC1"); });
    // The message proves that add has met the held lock. Released any sooner, the lock might be
    // free when add asks for it, and no waiting would be tested.
    ASSERT_TRUE(appears(".stderr", "waiting"));
    dos_unlock(&held);
    Run r = add.get();
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors.find("mkcat: CAT.DIR: waiting for another program that is changing it\n"), 0u) << r.errors;
    EXPECT_EQ(volumes(), "OLD        |SRC1       |");
}

TEST_F(CatalogueLocking, AddGivesUpWhenTheLockIsHeldLongerThanItMayWait) {
    std::string before = bytes("CAT.DIR");
    ASSERT_EQ(dos_lockfile(path("CAT.DIR"), 0, nullptr, &held), 0);
    Run r = shell("cd '" + dir + "' && MKCAT_LOCK_WAIT=0.5 '" + MKCAT_PATH + "' add CAT.DIR SRC1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors,
              "mkcat: CAT.DIR: waiting for another program that is changing it\n"
              "mkcat: CAT.DIR: still in use after 0.5 seconds; nothing changed\n");
    EXPECT_EQ(bytes("CAT.DIR"), before);
}

// Without the lock, the last to rename would drop the disks of the others.
TEST_F(CatalogueLocking, AddsAtOnceKeepEveryDisk) {
    std::string add = "'" + std::string(MKCAT_PATH) + "' add CAT.DIR ";
    // The shell's wait lets both background adds finish before volumes() reads the catalogue.
    Run r = shell("cd '" + dir + "' && { " + add + "SRC1 & " + add + "SRC2 & " + add + "SRC3; wait; }");
    EXPECT_EQ(r.status, 0) << r.errors;
    std::string got = volumes();
    // The adds may finish in any order, so each disk is looked for by itself.
    for (const char* disk : {"OLD ", "SRC1 ", "SRC2 ", "SRC3 "}) EXPECT_NE(got.find(disk), std::string::npos) << got;
}

TEST_F(CatalogueLocking, OfTwoIndexesOfOneNewNameOneIsRefused) {
    std::string index = "'" + std::string(MKCAT_PATH) + "' index NEW.DIR ";
    // Each command's status goes to a file of its own, because the status of the whole line does
    // not tell the two apart.
    Run r =
        shell("cd '" + dir + "' && { (" + index + "SRC1; echo $? >ONE) & (" + index + "SRC2; echo $? >TWO); wait; }");
    std::string statuses = bytes("ONE") + bytes("TWO");
    // Either command may win the race, but exactly one must.
    ASSERT_TRUE(statuses == "0\n1\n" || statuses == "1\n0\n") << statuses << r.errors;
    std::string won = statuses[0] == '0' ? "SRC1" : "SRC2";
    EXPECT_NE(r.errors.find("mkcat: NEW.DIR: already exists (mkcat add appends to a catalogue)\n"), std::string::npos)
        << r.errors;
    // volumes() reads CAT.DIR, so the new catalogue takes that name.
    fs::rename(path("NEW.DIR"), path("CAT.DIR"));
    EXPECT_EQ(volumes(), won + "       |");
}

}   // namespace
