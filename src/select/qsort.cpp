// Quicksort without recursion: the smaller part of each split is taken
// next, so few ranges are ever pending; ranges of up to 6 entries are left
// for the insertion pass at the end, which also makes the result ordered.
#include "select/qsort.h"

#include <utility>

#include "console/message.h"

namespace {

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
int32_t partition(uint16_t* t, int32_t lo, int32_t hi, EntryCompare compare) {
    std::swap(t[lo], t[lo + (hi - lo) / 2]);
    int32_t i = lo + 1, j = hi;
    while (i <= j) {
        while (i < j && compare(&t[i], &t[lo]) < 0) ++i;
        while (i <= j && compare(&t[lo], &t[j]) < 0) --j;
        if (i >= j) break;
        std::swap(t[i++], t[j--]);
    }
    std::swap(t[lo], t[j]);
    return j;
}

// The larger part first, so that the smaller one is popped next; the
// right part first when both are the same size.
void pushparts(Pending& stack, int32_t lo, int32_t pivot, int32_t hi) {
    if (pivot - lo > hi - pivot) {
        stack.push(lo, pivot - 1);
        stack.push(pivot + 1, hi);
    } else {
        stack.push(pivot + 1, hi);
        stack.push(lo, pivot - 1);
    }
}

// Moves each entry left past every neighbour that sorts strictly after it.
void insertionpass(uint16_t* t, int32_t n, EntryCompare compare) {
    for (int32_t k = 1; k < n; ++k) {
        for (int32_t m = k; m > 0 && compare(&t[m - 1], &t[m]) > 0; --m) std::swap(t[m - 1], t[m]);
    }
}

}   // namespace

void qsort(uint16_t* table, uint16_t n, EntryCompare compare) {
    if (n < 2) return;
    Pending stack;
    stack.push(0, n - 1);
    while (stack.count > 0) {
        Range r = stack.ranges[--stack.count];
        if (r.hi - r.lo < kSmallRange) continue;
        int32_t pivot = partition(table, r.lo, r.hi, compare);
        pushparts(stack, r.lo, pivot, r.hi);
        if (stack.count >= kStackRanges) message("qsort failure", 0);
    }
    insertionpass(table, n, compare);
}
