#include "select/bitgather.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace {

// The picked bits one at a time, most significant first.
uint64_t picked(const uint64_t mask[3], const uint64_t word[3]) {
    uint64_t value = 0;
    for (int w = 0; w < 3; ++w) {
        for (int bit = 63; bit >= 0; --bit) {
            if (mask[w] >> bit & 1) value = value << 1 | (word[w] >> bit & 1);
        }
    }
    return value;
}

struct Masks {
    uint64_t word[3];
};

// Masks of sparse, dense and alternating bits, and of whole words.
Masks randommask(std::mt19937_64& rng, int most) {
    for (;;) {
        Masks m;
        for (uint64_t& w : m.word) {
            switch (rng() % 4) {
                case 0: w = 0; break;
                case 1: w = rng() & rng() & rng() & rng(); break;
                case 2: w = 0x5555555555555555u >> (rng() % 64); break;
                default: w = (rng() & rng()) << (rng() % 64); break;
            }
        }
        if (std::popcount(m.word[0]) + std::popcount(m.word[1]) + std::popcount(m.word[2]) <= most) return m;
    }
}

TEST(BitGatherTest, EveryWayGathersThePickedBitsInTheirOrder) {
    std::mt19937_64 rng(3);
    for (GatherBy by : {GatherBy::kFastest, GatherBy::kRuns}) {
        for (int round = 0; round < 2000; ++round) {
            Masks m = randommask(rng, 48);
            BitGather g;
            ASSERT_TRUE(plangather(m.word, 48, &g, by));
            for (int k = 0; k < 8; ++k) {
                uint64_t x[3] = {rng(), rng(), rng()}, y[3];
                // y differs from x in picked bits only, so that the order
                // of x and y is decided by them.
                for (int w = 0; w < 3; ++w) y[w] = x[w] ^ (rng() & m.word[w]);
                uint64_t gx = gatherbits(g, x), gy = gatherbits(g, y);
                ASSERT_LT(gx, g.width >= 64 ? ~uint64_t{0} : uint64_t{1} << g.width);
                ASSERT_EQ(gx < gy, picked(m.word, x) < picked(m.word, y));
                ASSERT_EQ(gx == gy, picked(m.word, x) == picked(m.word, y));
                // Gathered with no room to spare, runs are not joined.
                if (g.width == std::popcount(m.word[0]) + std::popcount(m.word[1]) + std::popcount(m.word[2])) {
                    ASSERT_EQ(gx, picked(m.word, x));
                }
            }
        }
    }
}

TEST(BitGatherTest, MoreBitsThanTheRoomAreRefused) {
    const uint64_t mask[3] = {0xFFFF, 0, 0xFFFFFFFF00000001u};
    BitGather g;
    EXPECT_FALSE(plangather(mask, 48, &g));
    ASSERT_TRUE(plangather(mask, 49, &g, GatherBy::kRuns));
    EXPECT_EQ(g.width, 49);
    const uint64_t word[3] = {0x1234, 0, 0xABCDEF0100000001u};
    EXPECT_EQ(gatherbits(g, word), uint64_t{0x1234} << 33 | uint64_t{0xABCDEF01} << 1 | 1);
}

}   // namespace
