// Each file's side (fileside.h) is worked out once, and its leading keys
// are packed into one number of three words, most significant first, each
// key in its direction: files whose numbers differ are in that order, and
// only files whose numbers are equal are compared key by key, by the keys
// left unpacked (none left: they are equal). The sort carries only the
// bits in which the numbers of the table differ, in one word with the file
// index where they fit.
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

// Puts the low `bits` (at most 64) of value after the first `at` bits.
void putbits(Packed& p, int at, uint64_t value, int bits) {
    if (bits == 0) return;
    int word = at / 64, room = 64 - at % 64;
    if (bits <= room) {
        p.word[word] |= value << (room - bits);
    } else {
        p.word[word] |= value >> (bits - room);
        p.word[word + 1] |= value << (64 - (bits - room));
    }
}

uint64_t lowbits(int bits) { return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

// Descending keys go in inverted, so that a larger number sorts first.
void putfield(Packed& p, int* at, uint64_t value, int bits, int dir) {
    if (dir < 0) value = ~value & lowbits(bits);
    putbits(p, *at, value, bits);
    *at += bits;
}

void packfield(Packed& p, int* at, const Field& f, const Side& s, const DirRanks& dirs) {
    switch (f.key) {
        case kKeyName: return putfield(p, at, s.name, 64, f.dir);
        case kKeyExt: return putfield(p, at, s.ext, 24, f.dir);
        case kKeyDisk: putfield(p, at, s.volume.head, 64, f.dir); return putfield(p, at, s.volume.tail, 24, f.dir);
        case kKeySubdir: {
            uint32_t d = s.dir < catalogue.ns ? s.dir : catalogue.ns;
            return putfield(p, at, dirs.rank[d], f.bits, f.dir);
        }
        case kKeySize: return putfield(p, at, s.file->size, 32, f.dir);
        case kKeyDate: return putfield(p, at, uint32_t{s.file->date} << 16 | s.file->time, 32, f.dir);
        case kKeyArcName: return putfield(p, at, s.holdername, 64, f.dir);
        case kKeyArcExt: return putfield(p, at, s.holderext, 24, f.dir);
        default: return;
    }
}

Packed pack(const Side& s, const Field* fields, int count, const DirRanks& dirs) {
    Packed p{};
    int at = 0;
    for (int k = 0; k < count; ++k) packfield(p, &at, fields[k], s, dirs);
    return p;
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

// Where the packed keys of a table differ: runs of bits of a word, most
// significant first. A bit alike in every key never decides, so keys of
// only these bits, in their order, compare as the whole keys do.
struct Runs {
    struct Run {
        int word, shift, width;
    };
    Run run[kPackedBits / 2];
    int count = 0;
    int bits = 0;
};

Runs differingbits(const Entry* entries, uint16_t n) {
    Packed differ{};
    for (uint16_t i = 1; i < n; ++i) {
        for (int w = 0; w < 3; ++w) differ.word[w] |= entries[i].key.word[w] ^ entries[0].key.word[w];
    }
    Runs r;
    for (int w = 0; w < 3; ++w) {
        for (int bit = 63; bit >= 0; --bit) {
            if ((differ.word[w] >> bit & 1) == 0) continue;
            int top = bit;
            while (bit > 0 && (differ.word[w] >> (bit - 1) & 1) != 0) --bit;
            r.run[r.count++] = {w, bit, top - bit + 1};
            r.bits += top - bit + 1;
        }
    }
    return r;
}

// An entry in one word, for tables whose keys differ in at most 48 bits:
// those bits side by side above the file index.
constexpr int kNarrowBits = 48;

uint64_t narrowentry(const Entry& e, const Runs& r) {
    uint64_t value = 0;
    for (int k = 0; k < r.count; ++k) {
        const Runs::Run& run = r.run[k];
        value = value << run.width | (e.key.word[run.word] >> run.shift & lowbits(run.width));
    }
    return value << 16 | e.index;
}

struct NarrowOrder {
    const Side* sides;

    int operator()(uint64_t x, uint64_t y) const {
        if ((x ^ y) >> 16 != 0) return x < y ? -1 : 1;
        return remainingkeys(sides, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    }
};

// The entries sorted into the table, in one word each where their keys
// allow it and there is room.
void sortentries(uint16_t* table, Entry* entries, uint16_t n, const Side* sides) {
    Runs runs = differingbits(entries, n);
    std::unique_ptr<uint64_t[]> narrow(runs.bits <= kNarrowBits ? new (std::nothrow) uint64_t[n] : nullptr);
    if (!narrow) {
        qsort_entries(entries, n, EntryOrder{sides});
        for (uint16_t i = 0; i < n; ++i) table[i] = entries[i].index;
        return;
    }
    for (uint16_t i = 0; i < n; ++i) narrow[i] = narrowentry(entries[i], runs);
    qsort_entries(narrow.get(), n, NarrowOrder{sides});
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
