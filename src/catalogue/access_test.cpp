/*
 * Loads a small catalogue whose records point past the tables and checks that the accessors answer
 * with a real entry or a placeholder, never with a read outside. The fixture sizes the tables to
 * the exact counts before loading, and the tests then walk the valid files, indices past the
 * counts, and the catalogue left by a file that is refused.
 */
#include <cstring>
#include <string>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "testsupport/catfixture.h"

namespace {

// Two disks, two subdirectories, seven files; the tables hold exactly that
// many entries, so that a read past a count is a read past a table, which
// AddressSanitizer reports.
const char kStray[] = R"(
disk WORK
file GOOD.COM 1 1988-01-01
dir \UTIL
arc PACK.ARC 2 1988-01-01
member IN.COM 3 1988-01-01
disk GAMES
file FARDISK.COM 4 1988-01-01 disk=0x7FFF
file FARDIR.COM 5 1988-01-01 dir=40000
file LOST.COM 6 1988-01-01 disk=0x8001 dir=7
file ODD.COM 7 1988-01-01 disk=0x8001 dir=5
)";

class AccessTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The limits are read when the tables are allocated, so the old tables go first; alloccat
        // would overwrite their pointers without releasing them.
        dropcat();
        conf.maxnf = 7;
        conf.maxnv = 2;
        conf.maxns = 2;
        ASSERT_EQ(alloccat(), 0);
        mkcat("CAT.DIR", kStray);
        load("C:\\CAT.DIR");
        ASSERT_EQ(catalogue.nf, 7);
    }
};

struct Expected {
    const char* name;
    const char* volume;
    const char* dir;
    uint32_t container;
};

TEST_F(AccessTest, EveryFileReachesItsDiskDirectoryAndContainerOrAPlaceholder) {
    // Disk 0x7FFF has bit 15 clear: no member, only disk 32767 of 2. 0x8001 is a member on disk 1,
    // GAMES. ODD leads to file 5, LOST, whose dir 7 is past the two subdirectories, hence "?".
    const Expected expected[] = {
        {"GOOD", "WORK       ", "\\", kNoIndex},
        {"PACK", "WORK       ", "\\UTIL", kNoIndex},
        {"IN", "WORK       ", "\\UTIL", 1},
        {"FARDISK", "?", "\\", kNoIndex},
        {"FARDIR", "GAMES      ", "?", kNoIndex},
        {"LOST", "GAMES      ", "?", kNoIndex},   // container 7 is past the files
        {"ODD", "GAMES      ", "?", 5},           // its container's dir is a file index
    };
    for (uint32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(fileat(i).name, expected[i].name);
        EXPECT_STREQ(diskof(i).volume, expected[i].volume);
        EXPECT_STREQ(dirof(i), expected[i].dir);
        EXPECT_EQ(containerof(i), expected[i].container);
    }
    EXPECT_STREQ(fileat(containerof(2)).name, "PACK");
    EXPECT_STREQ(fileat(containerof(5)).name, "?");
}

TEST_F(AccessTest, IndicesPastTheCountsGivePlaceholders) {
    // The first index past the seven files, the one after it, the largest 16-bit index, and the
    // marker containerof itself returns. Comparing addresses proves that the placeholder came back
    // and not a record that looks like it.
    for (uint32_t i : {7u, 8u, 0xffffu, kNoIndex}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(&fileat(i), &nofile);
        EXPECT_EQ(&diskof(i), &nodisk);
        EXPECT_STREQ(dirof(i), "?");
        EXPECT_EQ(containerof(i), kNoIndex);
        EXPECT_EQ(dirindexof(i), kNoIndex);
    }
    EXPECT_EQ(&diskat(2), &nodisk);
    EXPECT_STREQ(nodisk.volume, "?");
    EXPECT_STREQ(dirnameat(2), "?");
    EXPECT_STREQ(dirnameat(1), "\\UTIL");
    EXPECT_FALSE(isarcmember(nofile));
}

TEST_F(AccessTest, TheEmptyCatalogueHasOnlyRoot) {
    mkcat("BAD.DIR", "signature NOPE\n");
    load("C:\\BAD.DIR", " ");
    // "Root" is the name emptycat sets, where the loaded file had "\". The tables are still held
    // here, so it is the counts of 0 that turn file 0 and disk 0 into placeholders.
    EXPECT_STREQ(dirnameat(0), "Root");
    EXPECT_STREQ(dirnameat(1), "?");
    EXPECT_EQ(&fileat(0), &nofile);
    EXPECT_EQ(&diskat(0), &nodisk);
}

}   // namespace
