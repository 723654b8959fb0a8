// Comparing two files key by key.
#include "select/compare.h"

#include "select/fileside.h"
#include "select/sortkeys.h"

int comparefiles(const uint16_t* a, const uint16_t* b) {
    unsigned keys = keysinuse();
    return compare_sides(sideof(*a, keys), sideof(*b, keys));
}

int keychanged(uint16_t a, uint16_t b) {
    if (a == 0xFFFF || sortkeys[0].key == 0) return 0;
    return comparefiles(&a, &b) != 0;
}
