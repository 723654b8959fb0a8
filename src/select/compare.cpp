// Comparing two files key by key.
#include "select/compare.h"

#include "select/fileside.h"
#include "select/sortkeys.h"

int comparefiles(const uint16_t* a, const uint16_t* b) {
    unsigned keys = keysinuse();
    return compare_sides(sideof(*a, keys), sideof(*b, keys));
}

int keychanged(uint16_t a, uint16_t b) { return KeyChange{}.between(a, b); }

int KeyChange::between(uint16_t a, uint16_t b) {
    if (a == 0xFFFF || sortkeys[0].key == 0) return 0;
    unsigned keys = keysinuse();
    // Files in one place cannot differ when only place keys count; different places still go on to
    // the comparison, since two disks may share a name.
    if ((keys & ~kPlaceKeys) == 0 && sameplace(a, b)) return 0;
    // Copied before side_ is overwritten with b's side.
    Side before = a == last_ ? side_ : sideof(a, keys);
    if (b != last_) side_ = sideof(b, keys);
    last_ = b;
    return compare_sides(before, side_) != 0;
}
