// Sorting files by the sort keys with what each key needs worked out once
// per file, so that the sort's comparison mostly compares numbers.
#pragma once

#include <cstdint>

// Sorts the first n file indices of `table` with the program's qsort into
// the order of comparefiles, exactly as qsort with comparefiles would.
void sortbykeys(uint16_t* table, uint16_t n);
