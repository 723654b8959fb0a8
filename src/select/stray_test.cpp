// Entries whose disk, subdirectory or container point nowhere: selection
// and sorting see placeholders and never read outside a table (the tables
// hold exactly the entries, so AddressSanitizer would see such a read).
#include <string>

#include "select/compare.h"
#include "select/disksel.h"
#include "select/filesel.h"
#include "select/qsort.h"
#include "testsupport/selcat.h"

namespace {

// One disk and two subdirectories; the tables have room for no more.
const char kStray[] = R"(
disk WORK date=1990-02-02
file GOOD.COM 10 1990-01-01
dir \UTIL
arc PACK.ARC 20 1990-01-01
member IN.COM 30 1990-01-01
file FARDISK.COM 40 1990-01-01 disk=0x7FFF    # disk past the table
file FARDIR.COM 50 1990-01-01 dir=40000       # subdirectory past the table
file LOST.COM 60 1990-01-01 disk=0x8001 dir=7 # container past the files
file ODD.COM 70 1990-01-01 disk=0x8000 dir=5  # container LOST
)";

class StrayTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        dropcat();   // tables of exactly the entries below
        conf.maxnv = 1, conf.maxns = 2, conf.maxnf = 7;
        ASSERT_EQ(alloccat(), 0);
        mkcat("STRAY.DIR", kStray);
        load("C:\\STRAY.DIR");
        ASSERT_EQ(catalogue.nf, 7);
    }

    static std::string selectednames() {
        std::string names;
        for (uint16_t k = 0; k < nselected; ++k)
            names += std::string(" ") + catalogue.files[catalogue.worklist[k]].name;
        return names;
    }

    static std::string selected(const std::string& keys) {
        type(keys);
        return selectfiles() != 0 ? "none" : selectednames();
    }
};

TEST_F(StrayTest, SelectionJudgesAPlaceholderLikeAnyName) {
    EXPECT_EQ(selected("2\r\\UTIL\r"), " PACK IN FARDISK");
    EXPECT_EQ(selected("12\r?\r"), " PACK IN FARDISK");   // the root "\" and the placeholders "?"
    EXPECT_EQ(selected("3\rWORK\r"), " GOOD PACK IN FARDIR ODD");
    EXPECT_EQ(selected("13\rWORK\r"), " FARDISK LOST");
}

// Disk selection chooses among the disks there are: FARDISK and LOST lie
// on none, ODD lies on WORK though its container is lost.
TEST_F(StrayTest, DiskSelectionLeavesOutTheFilesOfNoDisk) {
    for (const char* keys : {"\r", "1\r*\r", "1\rWORK\r"}) {
        SCOPED_TRACE(keys);
        type(keys);
        ASSERT_EQ(selectdisks(), 0);
        EXPECT_EQ(selectednames(), " GOOD PACK IN FARDIR ODD");
    }
}

TEST_F(StrayTest, EveryKeyComparesEveryPair) {
    checkdisk = 0;
    for (int16_t key = 1; key <= kMaxSortKeys; ++key) {
        sortkeys[0] = {kKeyArcName, 1};
        sortkeys[1] = {kKeyArcExt, 1};
        sortkeys[2] = {key, 1};
        nsortkeys = 3;
        uint16_t order[] = {6, 5, 4, 3, 2, 1, 0};
        qsort(order, 7, comparefiles);
        for (int k = 1; k < 7; ++k) EXPECT_LE(comparefiles(&order[k - 1], &order[k]), 0) << key;
    }
    uint16_t lost = 5, past = 7, good = 0;
    sortkeys[0] = {kKeyOnCheckDisk, 1};
    nsortkeys = 1;
    EXPECT_LT(comparefiles(&good, &lost), 0);   // a lost container lies on no disk
    EXPECT_EQ(comparefiles(&lost, &past), 0);
}

}   // namespace
