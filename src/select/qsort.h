// The program's own sort for tables of 16-bit entries (file indices, the
// disk order of the volume listing), and the same sort for tables of any
// entry type, for sorts that carry each entry's key with it.
//
// A non-recursive quicksort that leaves ranges of up to 6 entries to one
// final insertion pass. The order in which it leaves entries that compare
// equal is part of what every report prints, so it is this algorithm step
// by step and nothing else may stand in for it where entries may compare
// equal: two tables whose entries compare alike end in the same order.
// (A table of entries that all differ has one order; distinctsort.h.)
#pragma once

#include <cstdint>
#include <utility>

// Answers as strcmp does for the entries behind the two pointers.
using EntryCompare = int (*)(const uint16_t* a, const uint16_t* b);

// Sorts the first n entries of `table` in place.
void qsort(uint16_t* table, uint16_t n, EntryCompare compare);

// Says "qsort failure": the ranges left to sort no longer fit their stack.
void qsort_stackfull();

namespace qsort_steps {

constexpr int kStackRanges = 20;
constexpr int32_t kSmallRange = 6;   // hi - lo below this is left alone

struct Range {
    int32_t lo, hi;
};

struct Pending {
    Range ranges[kStackRanges];
    int count = 0;

    // A part of one entry is already in place. A full stack drops the
    // range: the insertion pass still sorts it, only more slowly.
    void push(int32_t lo, int32_t hi) {
        if (hi > lo && count < kStackRanges) ranges[count++] = {lo, hi};
    }
};

// Splits lo..hi around its middle entry; returns where the pivot ends up.
template <typename T, typename Compare>
int32_t partition(T* t, int32_t lo, int32_t hi, Compare& compare) {
    std::swap(t[lo], t[lo + (hi - lo) / 2]);
    int32_t i = lo + 1, j = hi;
    while (i <= j) {
        while (i < j && compare(t[i], t[lo]) < 0) ++i;
        while (i <= j && compare(t[lo], t[j]) < 0) --j;
        if (i >= j) break;
        std::swap(t[i++], t[j--]);
    }
    std::swap(t[lo], t[j]);
    return j;
}

// The larger part first, so that the smaller one is popped next; the
// right part first when both are the same size.
inline void pushparts(Pending& stack, int32_t lo, int32_t pivot, int32_t hi) {
    if (pivot - lo > hi - pivot) {
        stack.push(lo, pivot - 1);
        stack.push(pivot + 1, hi);
    } else {
        stack.push(pivot + 1, hi);
        stack.push(lo, pivot - 1);
    }
}

// Moves each entry left past every neighbour that sorts strictly after it.
template <typename T, typename Compare>
void insertionpass(T* t, int32_t n, Compare& compare) {
    for (int32_t k = 1; k < n; ++k) {
        for (int32_t m = k; m > 0 && compare(t[m - 1], t[m]) > 0; --m) std::swap(t[m - 1], t[m]);
    }
}

}   // namespace qsort_steps

// The sort on entries of type T; compare(a, b) answers as strcmp does.
// Quicksort without recursion: the smaller part of each split is taken
// next, so few ranges are ever pending; ranges of up to 6 entries are left
// for the insertion pass at the end, which also makes the result ordered.
template <typename T, typename Compare>
void qsort_entries(T* table, uint16_t n, Compare compare) {
    using namespace qsort_steps;
    if (n < 2) return;
    Pending stack;
    stack.push(0, n - 1);
    while (stack.count > 0) {
        Range r = stack.ranges[--stack.count];
        if (r.hi - r.lo < kSmallRange) continue;
        int32_t pivot = partition(table, r.lo, r.hi, compare);
        pushparts(stack, r.lo, pivot, r.hi);
        if (stack.count >= kStackRanges) qsort_stackfull();
    }
    insertionpass(table, n, compare);
}
