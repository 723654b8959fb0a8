// The order of files by the sort keys.
#pragma once

#include <cstdint>

#include "select/fileside.h"

// Negative, zero or positive as the file of *a sorts before, with or after
// the file of *b by the first nsortkeys entries of sortkeys. Both point at
// file indices (entries of worklist).
int comparefiles(const uint16_t* a, const uint16_t* b);

// 1 when files a and b differ in the keys in use; 0 when they do not, when
// a is 0xFFFF (no previous file) or when the first key is 0 (unsorted).
int keychanged(uint16_t a, uint16_t b);

// keychanged for a report that goes from file to file: the side of the
// file it was last asked about is kept, so that a file compared with the
// one before and then with the next is worked out once. For one report,
// while the catalogue and the keys stay as they are.
class KeyChange {
  public:
    int between(uint16_t a, uint16_t b);

  private:
    uint16_t last_ = 0xFFFF;
    Side side_{};
};
