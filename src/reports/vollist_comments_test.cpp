// The comment map for catalogues with more disks than files, and the
// listing's out-of-core refusals.
#include <string>

#include "testsupport/vollistfixture.h"

namespace {

class ManyDisks : public VolListTest {
  protected:
    // Twelve disks and room for four files: four disk-comment records, on
    // disks beyond the fourth too.
    void SetUp() override {
        VolListTest::SetUp();
        dropcat();
        conf.maxnf = 4;
        conf.maxnv = 12;
        ASSERT_EQ(alloccat(), 0);
        std::string description;
        for (int d = 0; d < 12; ++d) {
            description += "disk DISK" + std::to_string(d) + " date=1988-06-05\n";
            if (d % 3 == 2) description += "diskcomment \"Comment of " + std::to_string(d) + "\"\n";
        }
        loadcat(description);
        ASSERT_EQ(catalogue.nf, 4);
    }

    // Sets the core budget so that `bytes` more can be had.
    static void leave(uint32_t bytes) {
        const uint64_t budget = uint64_t{1} << 30;
        core_setbudget(budget);
        core_setbudget(budget - coreleft() + bytes);
    }
};

TEST_F(ManyDisks, EveryDiskGetsItsOwnComment) {
    list("uydM.LST\rn");
    std::string expected;
    for (int d = 0; d < 12; ++d) {
        std::string volume = "DISK" + std::to_string(d);
        expected += volume + std::string(11 - volume.size(), ' ') +
                    "          0       362496        0        0     6/ 5/88      N";
        if (d % 3 == 2) expected += "\r\n     Comment of " + std::to_string(d);
        expected += "\r\n";
    }
    EXPECT_EQ(bytes("M.LST"), expected);
}

TEST_F(ManyDisks, NoCoreForTheMapOrTheOrder) {
    const std::string refused = "\a\r\nOut of core in routine vollist - hit any key";
    leave(2 * 12 + 2 * 12 - 1);   // the disk order, but not the map
    std::string shown = plain(list("0 "));
    EXPECT_EQ(shown.substr(shown.size() - refused.size()), refused);
    EXPECT_EQ(shown.find("Print comments?"), std::string::npos);

    leave(2 * 12 - 1);
    shown = plain(list(" ", 1));
    EXPECT_EQ(shown, refused);
}

}   // namespace
