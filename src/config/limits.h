// The three size limits of the catalogue, as one value.
#pragma once

#include <cstdint>

struct Limits {
    uint16_t maxnf, maxnv, maxns;
    bool operator==(const Limits&) const = default;
};

// Limits of no tables at all.
constexpr Limits kNoTables{0, 0, 0};
// The highest limit the dialog accepts.
constexpr uint16_t kMaxLimit = 16379;

Limits currentlimits();
void setlimits(const Limits& limits);

// A limit of 0 (read from the file `name`) would leave the catalogue
// without room; each such limit takes its default, and a notice of two
// lines (the file, then the values) says so.
void mendlimits(const char* name);
