// The disk order of the volume listing against the qsort with the
// comparison of two disks, on tables with and without disks alike.
#include "reports/vollist_order.h"

#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "select/qsort.h"
#include "testsupport/vollistfixture.h"

namespace {

// Disks named from a few names, with a few sizes and dates, so that many
// are alike; or each of its own name, free space and date; or those in
// the order of their names.
enum class Disks { kAlike, kUnique, kNamedInOrder };

std::string randomdisks(std::mt19937& rng, int disks, Disks kind) {
    std::string text;
    bool unique = kind != Disks::kAlike;
    for (int d = 0; d < disks; ++d) {
        unsigned free = unique ? rng() % 1000000 * 512 : rng() % 3 * 1024;
        int day = unique ? 1 + static_cast<int>(rng() % 28) : 1;
        std::string volume = unique ? "V" + std::to_string(rng() % 100000000) + std::to_string(d % 10)
                                    : std::string("DISK") + static_cast<char>('A' + rng() % 4);
        if (kind == Disks::kNamedInOrder) volume = "V" + std::to_string(10000 + d);
        std::string month = std::to_string(1 + rng() % 12);
        text += "disk " + volume.substr(0, 11) + " total=1457664 free=" + std::to_string(free) +
                " date=" + std::to_string(unique ? 1980 + rng() % 40 : 1988) + "-" + (month.size() < 2 ? "0" : "") +
                month + "-" + (day < 10 ? "0" : "") + std::to_string(day) + "\n";
    }
    return text;
}

TEST_F(VolListTest, TheDiskOrderIsTheOrderOfTheComparison) {
    std::mt19937 rng(9);
    dropcat();
    conf.maxnv = 3000;
    ASSERT_EQ(alloccat(), 0);
    for (Disks kind : {Disks::kAlike, Disks::kUnique, Disks::kNamedInOrder}) {
        loadcat(randomdisks(rng, 3000, kind));
        ASSERT_EQ(catalogue.nv, 3000);
        for (char sort : {'0', '1', '2'}) {
            SCOPED_TRACE(testing::Message() << "sort " << sort << ", disks " << static_cast<int>(kind));
            vlsort = sort;
            std::vector<uint16_t> expected(catalogue.nv);
            for (uint16_t d = 0; d < catalogue.nv; ++d) expected[d] = d;
            qsort(expected.data(), catalogue.nv, comparedisks);
            DiskOrder order = diskorder();
            ASSERT_TRUE(order);
            EXPECT_EQ(std::vector<uint16_t>(order.get(), order.get() + catalogue.nv), expected);
        }
    }
}

}   // namespace
