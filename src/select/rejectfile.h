// The predicate of file selection: whether a file passes the criteria.
#pragma once

#include <cstdint>

// 1 when file i (below nf) is left out by the current criteria, 0 when it
// stays.
int rejectfile(uint16_t i);
