// Sorting tables whose entries may all differ. Where no two entries
// compare equal there is only one sorted order, so any sort gives exactly
// the order of the program's qsort; where two are equal, the qsort's own
// steps decide their order. These sorts therefore give up on a table with
// equal entries and leave it as it was, for the qsort.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "select/bitgather.h"

// True when each entry comes strictly before the next by less(a, b): the
// one order there is, in which every sort leaves the table.
template <typename T, typename Less>
bool strictlyascending(const T* table, size_t n, Less less) {
    for (size_t i = 1; i < n; ++i) {
        if (!less(table[i - 1], table[i])) return false;
    }
    return true;
}

// Sorts the n entries of `table` by less(a, b), a strict order, and
// returns true when no two of them are equal (neither less than the
// other); otherwise, or when out of memory, leaves the table as it was
// and returns false.
template <typename T, typename Less>
bool sortdistinct(T* table, size_t n, Less less) {
    std::unique_ptr<T[]> sorted(new (std::nothrow) T[n]);
    if (!sorted) return false;
    std::copy(table, table + n, sorted.get());
    std::sort(sorted.get(), sorted.get() + n, less);
    if (!strictlyascending(sorted.get(), n, less)) return false;
    std::copy(sorted.get(), sorted.get() + n, table);
    return true;
}

// The same for words whose key is bits `low` to `high` - 1 (at most 64);
// the bits below are carried along and never compared. A radix sort.
bool sortdistinctwords(uint64_t* words, size_t n, int low, int high);

// A table whose keys of three words (most significant first) differ in at
// most this many bits is sorted in one word per entry.
constexpr int kNarrowBits = 48;

// The n entries as one word each: the bits in which their keys differ,
// which compare as the whole keys do (a bit alike in every key never
// decides), above the entry's 16-bit index. keyof(e) gives the key of
// entry e as std::array<uint64_t, 3>, indexof(e) its index. The width of
// the key bits, or -1 when they are more than kNarrowBits.
template <typename Entry, typename KeyOf, typename IndexOf>
int narrowentries(const Entry* entries, size_t n, KeyOf keyof, IndexOf indexof, uint64_t* narrow) {
    uint64_t differ[3] = {};
    if (n > 0) {
        const std::array<uint64_t, 3> first = keyof(entries[0]);
        for (size_t i = 1; i < n; ++i) {
            const std::array<uint64_t, 3> key = keyof(entries[i]);
            for (int w = 0; w < 3; ++w) differ[w] |= key[w] ^ first[w];
        }
    }
    BitGather gather;
    if (!plangather(differ, kNarrowBits, &gather)) return -1;
    for (size_t i = 0; i < n; ++i) {
        narrow[i] = gatherbits(gather, keyof(entries[i]).data()) << 16 | indexof(entries[i]);
    }
    return gather.width;
}
