#include "select/fileside.h"

#include <cstring>

#include "catalogue/access.h"
#include "console/input.h"
#include "select/sortkeys.h"

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

// Letters a to z count as A to Z; the first difference decides.
int compare_nocase(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    while (*x != '\0' && upcase(*x) == upcase(*y)) ++x, ++y;
    return upcase(*x) - upcase(*y);
}

// Keys 7 and 8: a file without the text sorts before one with it.
int compare_optional(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
    return compare_nocase(a, b);
}

template <typename T>
int compare_numbers(T a, T b) {
    return (a > b) - (a < b);
}

int compare_dirs(const Side& a, const Side& b) { return a.dir == b.dir ? 0 : sign(std::strcmp(a.dirname, b.dirname)); }

// Where the container stands in the catalogue; a member whose container
// lies outside the table stands for itself.
uint32_t holderposition(const Side& s) { return s.holder != kNoIndex ? s.holder : s.index; }

// An .ARC file right before its own members, whatever the direction.
// Containers of one name and extension (archives on two disks, copies of a
// file) go by their places in the catalogue, so that the members of each
// stay with it: without that, repeated names would make no order at all.
int container_order(const Side& a, const Side& b) {
    if (b.member && !a.member && b.holder == a.index) return -1;
    if (a.member && !b.member && a.holder == b.index) return 1;
    return compare_numbers(holderposition(a), holderposition(b));
}

// Keys 1 to 10 in the order of `dir`, 0 when they are equal.
int comparekey(int key, const Side& a, const Side& b) {
    switch (key) {
        case kKeyName: return compare_numbers(a.name, b.name);
        case kKeyExt: return compare_numbers(a.ext, b.ext);
        case kKeyDisk: return comparevolumes(a.volume, b.volume);
        case kKeySubdir: return compare_dirs(a, b);
        case kKeySize: return compare_numbers(a.file->size, b.file->size);
        case kKeyDate:
            if (a.file->date != b.file->date) return compare_numbers(a.file->date, b.file->date);
            return compare_numbers(a.file->time, b.file->time);
        case kKeyCategory: return sign(compare_optional(filecategory(*a.file), filecategory(*b.file)));
        case kKeyComment: return sign(compare_optional(filecomment(*a.file), filecomment(*b.file)));
        case kKeyArcName: return compare_numbers(a.holdername, b.holdername);
        case kKeyArcExt: return compare_numbers(a.holderext, b.holderext);
        default: return 0;
    }
}

// The .ARC file of a member, the file itself otherwise; none for a file
// outside the table.
uint32_t holderof(uint16_t index) {
    const FileRecord& f = fileat(index);
    if (&f == &nofile) return kNoIndex;
    return isarcmember(f) ? containerof(index) : index;
}

}   // namespace

unsigned keysinuse() {
    unsigned keys = 0;
    for (int k = 0; k < nsortkeys && k < kMaxSortKeys; ++k) {
        if (sortkeys[k].key > 0 && sortkeys[k].key < 32) keys |= 1u << sortkeys[k].key;
    }
    return keys;
}

Side sideof(uint16_t index, unsigned keys) {
    const FileRecord& f = fileat(index);
    Side s{};
    s.index = index;
    s.file = &f;
    s.member = isarcmember(f);
    s.holder = holderof(index);
    s.on_checkdisk = (keys & 1u << kKeyOnCheckDisk) && s.holder != kNoIndex && diskindexof(s.holder) == checkdisk;
    if (keys & 1u << kKeyName) s.name = textkey(f.name, sizeof f.name - 1);
    if (keys & 1u << kKeyExt) s.ext = static_cast<uint32_t>(textkey(f.ext, sizeof f.ext - 1));
    const FileRecord& holder = fileat(s.holder);
    if (keys & 1u << kKeyArcName) s.holdername = textkey(holder.name, sizeof holder.name - 1);
    if (keys & 1u << kKeyArcExt) s.holderext = static_cast<uint32_t>(textkey(holder.ext, sizeof holder.ext - 1));
    if (keys & 1u << kKeyDisk) s.volume = volumekey(diskof(s.holder).volume);
    if (keys & 1u << kKeySubdir) {
        s.dir = dirindexof(index);
        s.dirname = dirnameat(s.dir);
    }
    return s;
}

int compare_sides(const Side& a, const Side& b) {
    int equal_arc_keys = 0;
    const int used = nsortkeys < kMaxSortKeys ? nsortkeys : kMaxSortKeys;
    for (int k = 0; k < used; ++k) {
        const SortKey& sk = sortkeys[k];
        if (sk.key == kKeyOnCheckDisk) {
            bool a_on = a.on_checkdisk, b_on = b.on_checkdisk;
            if (a_on != b_on) return a_on ? -1 : 1;
            if (a_on) return 0;
            continue;
        }
        if ((sk.key == kKeyName || sk.key == kKeyExt) && equal_arc_keys == 2) {
            equal_arc_keys = 3;
            if (int ahead = container_order(a, b)) return ahead;
        }
        int order = comparekey(sk.key, a, b);
        if (order != 0) return order * sk.dir;
        if (sk.key == kKeyArcName || sk.key == kKeyArcExt) ++equal_arc_keys;
    }
    return 0;
}

bool sameplace(uint16_t a, uint16_t b) {
    uint32_t x = holderof(a), y = holderof(b);
    bool samedisk = x == y || (x != kNoIndex && y != kNoIndex && diskindexof(x) == diskindexof(y));
    return samedisk && dirindexof(a) == dirindexof(b);
}
