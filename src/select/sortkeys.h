// The sort keys: chosen in the sort menu or preset by a report, kept from
// one report to the next.
#pragma once

#include <cstdint>

constexpr int kMaxSortKeys = 11;

// Key numbers; 0 first means no sorting, 0 further on is skipped.
enum : int16_t {
    kKeyName = 1,
    kKeyExt = 2,
    kKeyDisk = 3,
    kKeySubdir = 4,
    kKeySize = 5,
    kKeyDate = 6,
    kKeyCategory = 7,
    kKeyComment = 8,
    kKeyArcName = 9,
    kKeyArcExt = 10,
    kKeyOnCheckDisk = 11,   // preset by the backup check only; ignores dir
};

struct SortKey {
    int16_t key;   // 1 to 11, 0 for none
    int16_t dir;   // +1 ascending, -1 descending
};

extern SortKey sortkeys[kMaxSortKeys];
extern uint16_t nsortkeys;   // entries of sortkeys that comparefiles uses
extern uint16_t checkdisk;   // the disk whose files key 11 puts first

// Tests: no sorting, as at program start.
void resetsortkeys();
