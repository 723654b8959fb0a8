#include "select/qsort.h"

#include <algorithm>
#include <random>
#include <vector>

#include "testsupport/dialog.h"

namespace {

// Entries are key * 10 + tag: only the key is compared, so the tags show
// where entries that compare equal end up.
int bykey(const uint16_t* a, const uint16_t* b) { return *a / 10 - *b / 10; }
int alike(const uint16_t*, const uint16_t*) { return 0; }

std::vector<uint16_t> sorted(std::vector<uint16_t> table, EntryCompare compare = bykey) {
    qsort(table.data(), static_cast<uint16_t>(table.size()), compare);
    return table;
}

using Table = std::vector<uint16_t>;

TEST(QsortTest, TablesOfUpToSixEntriesGetOnlyTheInsertionPass) {
    struct Case {
        Table in, out;
    } cases[] = {
        {{}, {}},
        {{7}, {7}},
        {{21, 10}, {10, 21}},
        {{21, 10, 20, 11}, {10, 11, 21, 20}},
        {{50, 41, 30, 21, 10, 1}, {1, 10, 21, 30, 41, 50}},
        {{35, 14, 33, 12, 31, 10}, {14, 12, 10, 35, 33, 31}},   // equal keys keep their order
    };
    for (const Case& c : cases) EXPECT_EQ(sorted(c.in), c.out);
    EXPECT_EQ(sorted({0, 1, 2, 3, 4, 5}, alike), Table({0, 1, 2, 3, 4, 5}));
}

// Worked through the partition steps by hand: seven equal entries are split
// once around the middle one and never moved by the insertion pass.
TEST(QsortTest, EqualEntriesOfAPartitionedTableLandWhereTheStepsPutThem) {
    EXPECT_EQ(sorted({0, 1, 2, 3, 4, 5, 6}, alike), Table({4, 6, 5, 3, 0, 2, 1}));
    // Split around 11 (left part 1 entry, right part 7), then the right part
    // around 32 into 4 and 2 entries; the insertion pass moves 10 forward.
    EXPECT_EQ(sorted({30, 10, 31, 20, 11, 32, 21, 12, 33}), Table({12, 11, 10, 21, 20, 33, 32, 31, 30}));
}

bool ordered(const Table& t) {
    for (size_t k = 1; k < t.size(); ++k) {
        if (bykey(&t[k - 1], &t[k]) > 0) return false;
    }
    return true;
}

Table randomtable(std::mt19937& rng, size_t n, int keys) {
    std::uniform_int_distribution<int> key(0, keys - 1), tag(0, 9);
    Table t(n);
    for (uint16_t& e : t) e = static_cast<uint16_t>(key(rng) * 10 + tag(rng));
    return t;
}

TEST(QsortTest, RandomTablesComeOutOrderedAndWhole) {
    std::mt19937 rng(11);
    for (size_t n = 0; n <= 3000; n += n < 40 ? 1 : 97) {
        Table in = randomtable(rng, n, n % 3 == 0 ? 3 : 6000);
        Table out = sorted(in);
        SCOPED_TRACE(n);
        ASSERT_TRUE(ordered(out));
        std::sort(in.begin(), in.end());
        std::sort(out.begin(), out.end());
        ASSERT_EQ(in, out);
    }
}

class QsortStackTest : public DialogTest {};

// The smaller part is always taken next, so even the largest tables never
// fill the stack of pending ranges.
TEST_F(QsortStackTest, LargestTablesNeverReportAFailure) {
    std::mt19937 rng(5);
    Table shapes[] = {randomtable(rng, 65535, 6553), Table(65535, 0), Table(65535)};
    for (size_t k = 0; k < 65535; ++k) shapes[2][k] = static_cast<uint16_t>(k < 32768 ? k : 65535 - k);
    console();
    for (Table& t : shapes) {
        t = sorted(t);
        EXPECT_TRUE(ordered(t));
    }
    EXPECT_EQ(console(), "");
}

}   // namespace
