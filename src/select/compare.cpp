// Comparing two files key by key. A member of an .ARC file sorts by its
// own name, extension, size, date, category and comment, but by its
// container for the disk, the subdirectory and the .ARC keys.
#include "select/compare.h"

#include <cstring>

#include "catalogue/access.h"
#include "console/input.h"
#include "select/sortkeys.h"

namespace {

// A file as the comparison sees it: its own record and its container.
struct Side {
    uint32_t index;
    const FileRecord* file;
    uint32_t holder;   // the .ARC file for a member, else the file itself
};

Side sideof(uint16_t index) {
    const FileRecord& f = fileat(index);
    if (&f == &nofile) return {index, &f, kNoIndex};   // points nowhere
    return {index, &f, isarcmember(f) ? containerof(index) : index};
}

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

bool on_checkdisk(const Side& s) { return s.holder != kNoIndex && diskindexof(s.holder) == checkdisk; }

// Where the container stands in the catalogue; a member whose container
// lies outside the table stands for itself.
uint32_t holderposition(const Side& s) { return s.holder != kNoIndex ? s.holder : s.index; }

// An .ARC file right before its own members, whatever the direction.
// Containers of one name and extension (archives on two disks, copies of a
// file) go by their places in the catalogue, so that the members of each
// stay with it: without that, repeated names would make no order at all.
int container_order(const Side& a, const Side& b) {
    bool a_member = isarcmember(*a.file), b_member = isarcmember(*b.file);
    if (b_member && !a_member && b.holder == a.index) return -1;
    if (a_member && !b_member && a.holder == b.index) return 1;
    return compare_numbers(holderposition(a), holderposition(b));
}

// Keys 1 to 10 in the order of `dir`, 0 when they are equal.
int comparekey(int key, const Side& a, const Side& b) {
    switch (key) {
        case kKeyName: return sign(std::strcmp(a.file->name, b.file->name));
        case kKeyExt: return sign(std::strcmp(a.file->ext, b.file->ext));
        case kKeyDisk: return sign(std::strcmp(diskof(a.holder).volume, diskof(b.holder).volume));
        case kKeySubdir: return sign(std::strcmp(dirof(a.index), dirof(b.index)));
        case kKeySize: return compare_numbers(a.file->size, b.file->size);
        case kKeyDate:
            if (a.file->date != b.file->date) return compare_numbers(a.file->date, b.file->date);
            return compare_numbers(a.file->time, b.file->time);
        case kKeyCategory: return sign(compare_optional(filecategory(*a.file), filecategory(*b.file)));
        case kKeyComment: return sign(compare_optional(filecomment(*a.file), filecomment(*b.file)));
        case kKeyArcName: return sign(std::strcmp(fileat(a.holder).name, fileat(b.holder).name));
        case kKeyArcExt: return sign(std::strcmp(fileat(a.holder).ext, fileat(b.holder).ext));
        default: return 0;
    }
}

}   // namespace

int comparefiles(const uint16_t* pa, const uint16_t* pb) {
    const Side a = sideof(*pa), b = sideof(*pb);
    int equal_arc_keys = 0;
    const int used = nsortkeys < kMaxSortKeys ? nsortkeys : kMaxSortKeys;
    for (int k = 0; k < used; ++k) {
        const SortKey& sk = sortkeys[k];
        if (sk.key == kKeyOnCheckDisk) {
            bool a_on = on_checkdisk(a), b_on = on_checkdisk(b);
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

int keychanged(uint16_t a, uint16_t b) {
    if (a == 0xFFFF || sortkeys[0].key == 0) return 0;
    return comparefiles(&a, &b) != 0;
}
