/*
 * Holds the distinct sorts to their contract. A table without equal keys must come out sorted, for
 * words exactly as qsort_entries orders them; one with an equal pair must be refused and left
 * untouched.
 */
#include "select/distinctsort.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "select/qsort.h"

namespace {

using Words = std::vector<uint64_t>;

// strcmp-like on bits low to high - 1 of the words.
int bykeybits(uint64_t x, uint64_t y, int low, int high) {
    // Shifting a 64-bit value by 64 is undefined, so a key of full width gets its mask directly.
    uint64_t mask = high - low >= 64 ? ~uint64_t{0} : (uint64_t{1} << (high - low)) - 1;
    uint64_t a = x >> low & mask, b = y >> low & mask;
    return (a > b) - (a < b);
}

// Takes the words by value, so the caller's table stays unsorted for the sort under test.
Words byqsort(Words w, int low, int high) {
    qsort_entries(w.data(), static_cast<uint16_t>(w.size()),
                  [=](uint64_t x, uint64_t y) { return bykeybits(x, y, low, high); });
    return w;
}

// Random words: bits below and above the key ride along and must neither
// be compared nor lost. Narrow keys repeat in large tables, wide ones not.
TEST(DistinctSortTest, WordsEndInTheQsortOrderOrAreLeftForItWhenTwoKeysAreEqual) {
    std::mt19937_64 rng(7);
    // The field 5 to 5 has no bits, so all its keys are equal; 16 to 17 has one bit, so three
    // words or more must contain a tie.
    const struct { int low, high; } fields[] = {{16, 64}, {16, 40}, {0, 64}, {3, 21}, {16, 17}, {5, 5}};
    int sorted = 0, left = 0;
    for (const auto& f : fields) {
        for (size_t n : {0, 1, 2, 7, 300, 20000}) {
            SCOPED_TRACE(testing::Message() << "bits " << f.low << " to " << f.high << ", " << n << " words");
            Words w(n);
            for (uint64_t& x : w) x = rng();
            Words expected = byqsort(w, f.low, f.high);
            bool distinct = true;
            // Sorting puts equal keys side by side, so comparing neighbours finds every tie.
            for (size_t i = 1; i < n; ++i) distinct &= bykeybits(expected[i - 1], expected[i], f.low, f.high) != 0;
            Words before = w;
            ASSERT_EQ(sortdistinctwords(w.data(), n, f.low, f.high), distinct);
            ASSERT_EQ(w, distinct ? expected : before);
            ++(distinct ? sorted : left);
        }
    }
    // Sizes 0 and 1 always count as sorted, 12 cases in all. The empty field adds four to left and
    // the one-bit field at least three.
    EXPECT_GT(left, 5);   // both ways were taken
    EXPECT_GT(sorted, 15);
}

// The ordering looks at key alone but equality at tag too, so two entries of equal key that
// changed places would show.
struct Tagged {
    int key;
    char tag;
    bool operator==(const Tagged&) const = default;
};

TEST(DistinctSortTest, EntriesWithAnEqualPairStayAsTheyWere) {
    auto less = [](const Tagged& a, const Tagged& b) { return a.key < b.key; };
    std::vector<Tagged> distinct = {{5, 'a'}, {-2, 'b'}, {9, 'c'}, {0, 'd'}};
    ASSERT_TRUE(sortdistinct(distinct.data(), distinct.size(), less));
    EXPECT_EQ(distinct, (std::vector<Tagged>{{-2, 'b'}, {0, 'd'}, {5, 'a'}, {9, 'c'}}));
    std::vector<Tagged> tie = {{5, 'a'}, {-2, 'b'}, {5, 'c'}, {0, 'd'}};
    const std::vector<Tagged> before = tie;
    EXPECT_FALSE(sortdistinct(tie.data(), tie.size(), less));
    EXPECT_EQ(tie, before);
}

}   // namespace
