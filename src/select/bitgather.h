// Gathering the bits of a number of three words that a mask picks into
// one number, keeping their order: two numbers that differ only in picked
// bits compare as their gathered numbers do. Where the processor gathers
// bits in one instruction, that does it; otherwise it goes run by run.
#pragma once

#include <cstdint>

struct BitGather {
    struct Run {
        int word, shift, width;
    };
    uint64_t mask[3];   // the picked bits, most significant word first
    int maskbits[3];    // how many of them each word holds
    Run run[3 * 32];    // the runs of picked bits, most significant first
    int runs = 0;
    int width = 0;   // bits of a gathered number
    bool instruction = false;
};

enum class GatherBy { kFastest, kRuns };

// Plans the gathering of the bits set in `mask` into *g; false when they
// are more than `most` (at most 64). Run by run, neighbouring runs of a
// word may be gathered with the bits between them, nearest first, while
// the width stays at most `most`: fewer runs are quicker to gather.
bool plangather(const uint64_t mask[3], int most, BitGather* g, GatherBy by = GatherBy::kFastest);
// The bits of `word` that g picks, side by side in g.width bits.
uint64_t gatherbits(const BitGather& g, const uint64_t word[3]);
