#include "select/distinctsort.h"

#include <cstring>

namespace {

constexpr int kDigitBits = 11;
constexpr size_t kDigits = size_t{1} << kDigitBits;

uint64_t keybits(uint64_t word, int low, int high) {
    uint64_t key = word >> low;
    return high - low >= 64 ? key : key & ((uint64_t{1} << (high - low)) - 1);
}

// One pass of the least significant digit first sort: stable by the digit
// of `bits` bits at `shift`, from `from` into `to`. False when every word
// has the same digit there, and nothing was moved.
bool digitpass(const uint64_t* from, uint64_t* to, size_t n, int shift, int bits) {
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    size_t start[kDigits] = {};
    for (size_t i = 0; i < n; ++i) ++start[from[i] >> shift & mask];
    if (start[from[0] >> shift & mask] == n) return false;
    size_t at = 0;
    for (size_t& s : start) {
        size_t count = s;
        s = at;
        at += count;
    }
    for (size_t i = 0; i < n; ++i) to[start[from[i] >> shift & mask]++] = from[i];
    return true;
}

}   // namespace

bool sortdistinctwords(uint64_t* words, size_t n, int low, int high) {
    if (n < 2) return true;
    std::unique_ptr<uint64_t[]> buffers(new (std::nothrow) uint64_t[2 * n]);
    if (!buffers) return false;
    uint64_t* from = buffers.get();
    uint64_t* to = from + n;
    std::memcpy(from, words, n * sizeof *words);
    for (int shift = low; shift < high; shift += kDigitBits) {
        if (digitpass(from, to, n, shift, std::min(kDigitBits, high - shift))) std::swap(from, to);
    }
    for (size_t i = 1; i < n; ++i) {
        if (keybits(from[i - 1], low, high) == keybits(from[i], low, high)) return false;
    }
    std::memcpy(words, from, n * sizeof *words);
    return true;
}
