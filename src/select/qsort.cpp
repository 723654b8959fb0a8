/*
 * Adapts qsort_entries to comparators that take pointers, and reports a full range stack.
 */
#include "select/qsort.h"

#include "console/message.h"

void qsort_stackfull() { message("qsort failure", 0); }

void qsort(uint16_t* table, uint16_t n, EntryCompare compare) {
    qsort_entries(table, n, [compare](const uint16_t& a, const uint16_t& b) { return compare(&a, &b); });
}
