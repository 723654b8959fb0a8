// The order of files by the sort keys.
#pragma once

#include <cstdint>

// Negative, zero or positive as the file of *a sorts before, with or after
// the file of *b by the first nsortkeys entries of sortkeys. Both point at
// file indices (entries of worklist).
int comparefiles(const uint16_t* a, const uint16_t* b);

// 1 when files a and b differ in the keys in use; 0 when they do not, when
// a is 0xFFFF (no previous file) or when the first key is 0 (unsorted).
int keychanged(uint16_t a, uint16_t b);
