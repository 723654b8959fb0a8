/*
 * Checks the life of the catalogue tables by counting the core budget to the byte: allocation,
 * failure at each stage, release of the strings alone and release of everything. The small limits
 * set in the fixture decide the table sizes, so they must stand before alloccat runs. The last
 * test loads a real entry to see the notice and the cleared records.
 */
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "testsupport/catfixture.h"

namespace {

class CatalogueTablesTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        conf.maxnf = 50;
        conf.maxnv = 7;
        conf.maxns = 9;
    }
    // Has to add up the same five tables as alloccat; the 2u terms are the 16-bit entries of the
    // work list and diraux.
    static uint64_t table_bytes() {
        return sizeof(FileRecord) * conf.maxnf + 2u * conf.maxnf + sizeof(char*) * conf.maxns + 2u * conf.maxns +
               sizeof(DiskRecord) * conf.maxnv;
    }
    static bool no_tables() {
        const Catalogue& c = catalogue;
        return !c.files && !c.worklist && !c.dirnames && !c.diraux && !c.disks;
    }
};

TEST_F(CatalogueTablesTest, AllocationGivesTheEmptyCatalogueWithRoot) {
    ASSERT_EQ(alloccat(), 0);
    EXPECT_EQ(catalogue.ns, 1);
    EXPECT_EQ(catalogue.nv, 0);
    EXPECT_EQ(catalogue.nf, 0);
    EXPECT_STREQ(catalogue.dirnames[0], "Root");
    EXPECT_EQ(catalogue.diraux[0], 0);
    // alloccat writes only entry 0, so the last entries show that the tables arrive zeroed over
    // their whole length.
    EXPECT_EQ(catalogue.dirnames[conf.maxns - 1], nullptr);
    EXPECT_EQ(catalogue.files[conf.maxnf - 1].name[0], '\0');
    EXPECT_EQ(coreleft(), (uint64_t{1} << 30) - table_bytes() - 5);
}

TEST_F(CatalogueTablesTest, AllocationIsAllOrNothing) {
    // Budgets that run out at the disks, at the copy of "Root", and just fit.
    struct {
        // One byte short fails at the disks, the last table obtained. Four spare bytes hold the
        // tables but not "Root", which takes 5 with its NUL; five leave exactly 0. After a failure
        // the whole budget must be back.
        uint64_t budget;
        int result;
    } const cases[] = {{table_bytes() - 1, 1}, {table_bytes() + 4, 1}, {table_bytes() + 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        core_setbudget(c.budget);
        EXPECT_EQ(alloccat(), c.result);
        EXPECT_EQ(no_tables(), c.result == 1);
        EXPECT_EQ(coreleft(), c.result == 1 ? c.budget : 0);
        dropcat();
    }
}

TEST_F(CatalogueTablesTest, NoRoomForRootWithoutSubdirectories) {
    // emptycat writes entry 0 of the subdirectory tables, so a limit of 0 must fail before it is
    // called.
    conf.maxns = 0;
    EXPECT_EQ(alloccat(), 1);
    EXPECT_TRUE(no_tables());
}

TEST_F(CatalogueTablesTest, FreeingTheEmptyCatalogueReleasesRootSilently) {
    ASSERT_EQ(alloccat(), 0);
    // With no disks counted freecat prints nothing, and only the 5 bytes of "Root" come back,
    // since the tables stay.
    uint32_t left = coreleft();
    console();
    freecat();
    EXPECT_EQ(console(), "");
    EXPECT_EQ(coreleft(), left + 5);
    EXPECT_EQ(catalogue.ns, 0);
    EXPECT_NE(catalogue.files, nullptr);
}

TEST_F(CatalogueTablesTest, DropReleasesEverything) {
    ASSERT_EQ(alloccat(), 0);
    dropcat();
    EXPECT_TRUE(no_tables());
    EXPECT_EQ(coreleft(), uint64_t{1} << 30);
}

using FreecatTest = CatalogueTest;

TEST_F(FreecatTest, AnnouncesTheReleaseOfALoadedCatalogue) {
    mkcat("CAT.DIR", "disk A\ndir \\X\nfile F.COM 1 1988-01-01 comment=Hi category=Games\n");
    load("C:\\CAT.DIR");
    dbname.reset();
    console();
    freecat();
    EXPECT_EQ(console(), "Freeing previously used space, may take a while for large database...\r\n");
    EXPECT_EQ(catalogue.nv + catalogue.ns + catalogue.nf, 0);
    EXPECT_EQ(catalogue.dirnames[1], nullptr);
    // The record can still be read because freecat keeps the table. Its comment is gone because
    // the texts flags were cleared, which has to happen before nf drops to 0.
    EXPECT_EQ(filecomment(catalogue.files[0]), nullptr);
    dropcat();
    EXPECT_EQ(coreleft(), uint64_t{1} << 30);
}

}   // namespace
