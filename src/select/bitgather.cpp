/*
 * Packs the masked bits of three words into one number, in two steps. plangather fills a
 * BitGather, choosing either one extraction instruction per word or a list of bit runs, and
 * gatherbits then follows that choice for each number. Results compare only under the same plan,
 * since joined runs widen the number.
 */
#include "select/bitgather.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TALBRICK_HAS_PEXT 1
#endif

namespace {

// A shift by 64 is undefined, so a full word gets its own case.
uint64_t lowbits(int bits) { return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

void findruns(BitGather* g) {
    for (int w = 0; w < 3; ++w) {
        uint64_t m = g->mask[w];
        while (m != 0) {
            int top = 63 - std::countl_zero(m);
            // With the top set bit moved to bit 63, the leading ones are the run: for 0b1101 top
            // is 3, the width 2 and the shift 2.
            int width = std::countl_one(m << (63 - top));
            g->run[g->runs++] = {w, top - width + 1, width};
            m &= ~(lowbits(width) << (top - width + 1));
        }
    }
}

// For mask 0b11010011 and most 6, closing the one-bit gap takes the width from 5 to 6; the next
// gap of 2 would make it 8, so joining stops.
void joinruns(BitGather* g, int most) {
    while (g->runs > 1) {
        int nearest = -1, gap = 0;
        for (int k = 0; k + 1 < g->runs; ++k) {
            const BitGather::Run &high = g->run[k], &low = g->run[k + 1];
            if (high.word != low.word) continue;
            int between = high.shift - (low.shift + low.width);
            if (nearest < 0 || between < gap) nearest = k, gap = between;
        }
        if (nearest < 0 || g->width + gap > most) return;
        BitGather::Run &high = g->run[nearest], &low = g->run[nearest + 1];
        high.width = high.shift + high.width - low.shift;
        high.shift = low.shift;
        g->width += gap;
        std::copy(g->run + nearest + 2, g->run + g->runs, g->run + nearest + 1);
        --g->runs;
    }
}

uint64_t gatherruns(const BitGather& g, const uint64_t word[3]) {
    uint64_t value = 0;
    for (int k = 0; k < g.runs; ++k) {
        const BitGather::Run& run = g.run[k];
        value = value << run.width | (word[run.word] >> run.shift & lowbits(run.width));
    }
    return value;
}

#ifdef TALBRICK_HAS_PEXT
// Processors that have the instruction but take many cycles for it are
// better served run by run.
bool fastpext() { return __builtin_cpu_supports("bmi2") && !__builtin_cpu_is("znver1") && !__builtin_cpu_is("znver2"); }

__attribute__((target("bmi2"))) uint64_t gatherpext(const BitGather& g, const uint64_t word[3]) {
    uint64_t value = 0;
    for (int w = 0; w < 3; ++w) {
        if (g.maskbits[w] == 0) continue;
        uint64_t bits = _pext_u64(word[w], g.mask[w]);
        // A full word leaves no room for others within 64 bits, so value is still 0 here and the
        // undefined shift by 64 is avoided.
        value = g.maskbits[w] == 64 ? bits : value << g.maskbits[w] | bits;
    }
    return value;
}
#else
bool fastpext() { return false; }
uint64_t gatherpext(const BitGather& g, const uint64_t word[3]) { return gatherruns(g, word); }
#endif

}   // namespace

bool plangather(const uint64_t mask[3], int most, BitGather* g, GatherBy by) {
    *g = BitGather{};
    for (int w = 0; w < 3; ++w) {
        g->mask[w] = mask[w];
        g->maskbits[w] = std::popcount(mask[w]);
        g->width += g->maskbits[w];
    }
    if (g->width > most) return false;
    g->instruction = by == GatherBy::kFastest && fastpext();
    if (!g->instruction) {
        findruns(g);
        joinruns(g, most);
    }
    return true;
}

uint64_t gatherbits(const BitGather& g, const uint64_t word[3]) {
    return g.instruction ? gatherpext(g, word) : gatherruns(g, word);
}
