// Columns and pages of the listing engine: where the next column starts,
// with the page's title, headings and cover heading when a page begins.
#pragma once

#include <cstdint>

// Starts the next column (and a new page when the page is full or newpage
// is set) for the entries of `disk`; `start` is where that disk's entries
// begin in worklist (the cover heading reads it). 0, or 1 when the report
// stream failed.
int nextcol(int kind, uint16_t& C, uint32_t& l, uint16_t disk, int newpage, uint16_t start, bool toscreen);
