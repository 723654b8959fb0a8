// The bundled example catalogue: its database is what its description
// says, and the description is a collection DOS could have held.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "mkcat/language/description.h"
#include "testsupport/sourcetree.h"

namespace {

std::string examplefile(const char* name) {
    std::ifstream in(sourcefile(std::string("examples/") + name), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class ExampleCatalogue : public testing::Test {
  protected:
    // Parsed afresh for each test; a fault in the description throws while the fixture is built
    // and so fails the test.
    mkcat::Catalogue cat = mkcat::parse(examplefile("catalogue.txt"));
};

TEST_F(ExampleCatalogue, DatabaseIsBuiltFromTheDescription) {
    ASSERT_FALSE(cat.files.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the hint and not two binary files.
    EXPECT_TRUE(mkcat::write(cat) == examplefile("MARVOLAN.DIR")) << "run examples/rebuild.sh";
}

TEST_F(ExampleCatalogue, NamesAreDosNamesAndNoFileIsNewerThanItsDiskOrArchive) {
    for (const mkcat::Disk& d : cat.disks) {
        EXPECT_LE(d.volume.size(), 11u) << d.volume;
        EXPECT_LE(d.free, d.total) << d.volume;
    }
    for (const mkcat::File& f : cat.files) {
        SCOPED_TRACE(f.name + "." + f.ext);
        EXPECT_LE(f.name.size(), 8u);
        EXPECT_LE(f.ext.size(), 3u);
        // The top bit marks an archive member; the other 15 are the disk's index. at() throws if
        // no such disk exists.
        const mkcat::Disk& disk = cat.disks.at(f.disk & 0x7fff);
        if (f.name.empty()) continue;   // comment records carry no date
        // The year sits in the highest bits, then month, then day, so packed dates compare in
        // calendar order.
        EXPECT_LE(f.date, disk.indexed) << "on " << disk.volume;
        if (f.disk & 0x8000) {
            // For a member, dir is the index of its archive's file entry, not a subdirectory.
            EXPECT_LE(f.date, cat.files.at(f.dir).date) << "packed after its archive";
        }
    }
}

}   // namespace
