// The program's own sort for tables of 16-bit entries (file indices, the
// disk order of the volume listing).
//
// A non-recursive quicksort that leaves ranges of up to 6 entries to one
// final insertion pass. The order in which it leaves entries that compare
// equal is part of what every report prints, so it is this algorithm step
// by step and nothing else may stand in for it.
#pragma once

#include <cstdint>

// Answers as strcmp does for the entries behind the two pointers.
using EntryCompare = int (*)(const uint16_t* a, const uint16_t* b);

// Sorts the first n entries of `table` in place.
void qsort(uint16_t* table, uint16_t n, EntryCompare compare);
