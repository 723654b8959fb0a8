// Each file's side (fileside.h) is worked out once, and its leading keys
// are packed into one number of three words, most significant first, each
// key in its direction: files whose numbers differ are in that order, and
// only files whose numbers are equal are compared key by key, by the keys
// left unpacked (none left: they are equal). The sort carries only the
// bits in which the numbers of the table differ, in one word with the file
// index where they fit. A table whose numbers all differ is sorted by a
// faster sort, since it has one order; only the others go to the qsort.
//
// The packing stops at the first key that is not a plain order of one
// file's value against another's: key 11 (which ends the comparison for
// files on the checked disk), a name or extension after two .ARC keys
// (which may order containers), category and comment (texts compared
// without regard to case); and at the first key that no longer fits.
#include "select/presort.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "select/compare.h"
#include "select/distinctsort.h"
#include "select/fileside.h"
#include "select/qsort.h"
#include "select/sortkeys.h"

namespace {

constexpr int kPackedBits = 3 * 64;

struct Packed {
    uint64_t word[3];
};

struct Field {
    int16_t key;
    int16_t dir;
    int bits;
};

// The subdirectory names in strcmp order as ranks: equal names, equal
// ranks. The last entry is for a file whose subdirectory points nowhere.
struct DirRanks {
    std::vector<uint32_t> rank;
    int bits = 0;
};

DirRanks rankdirs() {
    uint32_t n = catalogue.ns + 1u;
    auto name = [n](uint32_t d) { return dirnameat(d + 1 == n ? kNoIndex : d); };
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return std::strcmp(name(a), name(b)) < 0; });
    DirRanks r;
    r.rank.resize(n);
    uint32_t rank = 0;
    for (uint32_t k = 0; k < n; ++k) {
        if (k > 0 && std::strcmp(name(order[k - 1]), name(order[k])) != 0) ++rank;
        r.rank[order[k]] = rank;
    }
    while ((rank >> r.bits) != 0) ++r.bits;
    return r;
}

int keysused() { return nsortkeys < kMaxSortKeys ? nsortkeys : kMaxSortKeys; }

bool sortsbysubdir() {
    for (int k = 0; k < keysused(); ++k) {
        if (sortkeys[k].key == kKeySubdir) return true;
    }
    return false;
}

int keybits(int key, int dirbits) {
    switch (key) {
        case kKeyName:
        case kKeyArcName: return 64;
        case kKeyExt:
        case kKeyArcExt: return 24;
        case kKeyDisk: return 88;
        case kKeySubdir: return dirbits;
        case kKeySize:
        case kKeyDate: return 32;
        default: return 0;   // no key: every file alike
    }
}

bool packable(int key, int arc_keys_before) {
    if (key == kKeyOnCheckDisk || key == kKeyCategory || key == kKeyComment) return false;
    return !((key == kKeyName || key == kKeyExt) && arc_keys_before >= 2);
}

// The leading keys that are packed, in order; their count.
int planfields(Field* fields, int dirbits) {
    const int used = keysused();
    int count = 0, bits = 0, arc_keys = 0;
    for (int k = 0; k < used; ++k) {
        const SortKey& sk = sortkeys[k];
        int width = keybits(sk.key, dirbits);
        if (!packable(sk.key, arc_keys) || bits + width > kPackedBits) break;
        fields[count++] = {sk.key, sk.dir, width};
        bits += width;
        if (sk.key == kKeyArcName || sk.key == kKeyArcExt) ++arc_keys;
    }
    return count;
}

uint64_t lowbits(int bits) { return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

// The fields of a key, most significant first, pushed in at the low end
// of a number of three words held in registers; at the end it is moved up
// so that the first field stands at the top.
class Packer {
  public:
    // The low `bits` (at most 64) of value; descending keys go in
    // inverted, so that a larger number sorts first.
    void push(uint64_t value, int bits, int dir) {
        if (bits == 0) return;
        if (dir < 0) value = ~value & lowbits(bits);
        shiftup(bits);
        w2_ |= value;
        used_ += bits;
    }

    Packed done() {
        for (int rest = kPackedBits - used_; rest > 0; rest -= 64) shiftup(rest < 64 ? rest : 64);
        return {{w0_, w1_, w2_}};
    }

  private:
    void shiftup(int bits) {
        if (bits == 64) {
            w0_ = w1_;
            w1_ = w2_;
            w2_ = 0;
            return;
        }
        w0_ = w0_ << bits | w1_ >> (64 - bits);
        w1_ = w1_ << bits | w2_ >> (64 - bits);
        w2_ <<= bits;
    }

    uint64_t w0_ = 0, w1_ = 0, w2_ = 0;
    int used_ = 0;
};

void packfield(Packer& p, const Field& f, const Side& s, const DirRanks& dirs) {
    switch (f.key) {
        case kKeyName: return p.push(s.name, 64, f.dir);
        case kKeyExt: return p.push(s.ext, 24, f.dir);
        case kKeyDisk: p.push(s.volume.head, 64, f.dir); return p.push(s.volume.tail, 24, f.dir);
        case kKeySubdir: {
            uint32_t d = s.dir < catalogue.ns ? s.dir : catalogue.ns;
            return p.push(dirs.rank[d], f.bits, f.dir);
        }
        case kKeySize: return p.push(s.file->size, 32, f.dir);
        case kKeyDate: return p.push(uint32_t{s.file->date} << 16 | s.file->time, 32, f.dir);
        case kKeyArcName: return p.push(s.holdername, 64, f.dir);
        case kKeyArcExt: return p.push(s.holderext, 24, f.dir);
        default: return;
    }
}

Packed pack(const Side& s, const Field* fields, int count, const DirRanks& dirs) {
    Packer p;
    for (int k = 0; k < count; ++k) packfield(p, fields[k], s, dirs);
    return p.done();
}

// An entry of the table with its packed keys, so that the sort reads them
// where it moves them.
struct Entry {
    Packed key;
    uint16_t index;
};

// Where the packed keys are equal and keys remain that are not packed,
// the sides decide key by key; with every key packed, equal keys are
// equal files.
int remainingkeys(const Side* sides, uint16_t x, uint16_t y) {
    return sides != nullptr ? compare_sides(sides[x], sides[y]) : 0;
}

struct EntryOrder {
    const Side* sides;

    int operator()(const Entry& x, const Entry& y) const {
        for (int w = 0; w < 3; ++w) {
            if (x.key.word[w] != y.key.word[w]) return x.key.word[w] < y.key.word[w] ? -1 : 1;
        }
        return remainingkeys(sides, x.index, y.index);
    }
};

struct NarrowOrder {
    const Side* sides;

    int operator()(uint64_t x, uint64_t y) const {
        if ((x ^ y) >> 16 != 0) return x < y ? -1 : 1;
        return remainingkeys(sides, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    }
};

bool packedless(const Entry& x, const Entry& y) {
    return std::lexicographical_compare(x.key.word, x.key.word + 3, y.key.word, y.key.word + 3);
}

// The entries sorted into the table, in one word each where their keys
// allow it and there is room. Where the packed keys all differ, they
// alone decide and a faster sort gives the qsort's order.
void sortentries(uint16_t* table, Entry* entries, uint16_t n, const Side* sides) {
    if (strictlyascending(entries, n, packedless)) return;   // the table as it is
    std::unique_ptr<uint64_t[]> narrow(new (std::nothrow) uint64_t[n]);
    auto keyof = [](const Entry& e) { return std::array<uint64_t, 3>{e.key.word[0], e.key.word[1], e.key.word[2]}; };
    auto indexof = [](const Entry& e) { return e.index; };
    int width = narrow ? narrowentries(entries, n, keyof, indexof, narrow.get()) : -1;
    if (width < 0) {
        if (!sortdistinct(entries, n, packedless)) qsort_entries(entries, n, EntryOrder{sides});
        for (uint16_t i = 0; i < n; ++i) table[i] = entries[i].index;
        return;
    }
    if (!sortdistinctwords(narrow.get(), n, 16, 16 + width)) {
        qsort_entries(narrow.get(), n, NarrowOrder{sides});
    }
    for (uint16_t i = 0; i < n; ++i) table[i] = static_cast<uint16_t>(narrow[i]);
}

}   // namespace

void sortbykeys(uint16_t* table, uint16_t n) {
    if (n < 2) return;
    DirRanks dirs = sortsbysubdir() ? rankdirs() : DirRanks{};
    Field fields[kMaxSortKeys];
    int count = planfields(fields, dirs.bits);
    bool packed_all = count == keysused();
    uint16_t top = 0;
    for (uint16_t i = 0; i < n; ++i) top = std::max(top, table[i]);
    std::unique_ptr<Side[]> sides(packed_all ? nullptr : new (std::nothrow) Side[top + 1u]);
    std::unique_ptr<Entry[]> entries(new (std::nothrow) Entry[n]);
    if ((!packed_all && !sides) || !entries) {
        qsort(table, n, comparefiles);   // slower, in the same order
        return;
    }
    unsigned inuse = keysinuse();
    for (uint16_t i = 0; i < n; ++i) {
        Side side = sideof(table[i], inuse);
        if (sides) sides[table[i]] = side;
        entries[i] = {pack(side, fields, count, dirs), table[i]};
    }
    sortentries(table, entries.get(), n, sides.get());
}
