// One entry of a listing: a file, or the comment record of a disk or a
// subdirectory, and the lines it takes.
#pragma once

#include <cstdint>

constexpr uint16_t kNoPrev = 0xffff;   // no entry composed yet

// Where the entry's comment and category go.
struct EntryPlan {
    uint16_t base;       // nominal width of the first line before them
    bool commentline;    // the comment has a line of its own
    bool categoryline;   // so has the category
};

// Plans the lines of file i against the column width.
EntryPlan planentry(uint32_t file);
// Lines the plan takes.
int entrylines(const EntryPlan& plan);
// Composes the entry from the current slot on and finishes its last line.
// `prev` is the entry composed before it (kNoPrev for none): the
// duplicate flag compares with it.
void composeentry(int kind, uint32_t file, uint16_t prev, const EntryPlan& plan);
