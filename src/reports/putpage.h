// Writing a composed page of the listing engine out, row by row.
#pragma once

#include <cstdint>

// Writes the composed page to the report stream, row by row; sets
// page.aborted or page.failed when a row check says so.
void putpage(bool toscreen, int kind, uint16_t C);
