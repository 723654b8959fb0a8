#include "reports/vollist_order.h"

#include <array>
#include <memory>
#include <new>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "reports/vollist.h"
#include "select/distinctsort.h"
#include "select/qsort.h"
#include "select/textkey.h"

char vlsort = '0';

void resetvlsort() { vlsort = '0'; }

namespace {

constexpr int kEsc = 0x1b;

const char kSortMenu[] =
    "\nAvailable sorting options:\n   \f0\t - volume name\n   \f1\t - free space\n"
    "   \f2\t - date indexed\n   \fU\t - unsorted\nEnter option 0,1,2,U, "
    "ESC to abort"
    ": ";

// A disk as the sort sees it, in two numbers compared in turn: what vlsort
// puts first (inverted, so that the larger comes first), then the volume
// name (volumekey's head and its tail of at most 24 bits).
struct DiskKey {
    uint64_t high, low;
};

DiskKey keyof(uint16_t d) {
    const DiskRecord& disk = diskat(d);
    uint32_t first = vlsort == '1' ? disk.free : vlsort == '2' ? disk.indexed : 0;
    VolumeKey volume = volumekey(disk.volume);
    return {uint64_t{~first} << 32 | volume.head >> 32, volume.head << 32 | volume.tail};
}

int comparekeys(const DiskKey& x, const DiskKey& y) {
    if (x.high != y.high) return x.high < y.high ? -1 : 1;
    return (x.low > y.low) - (x.low < y.low);
}

// A disk index with its key, so that the sort reads the key where it moves
// the entry.
struct Entry {
    DiskKey key;
    uint16_t disk;
};

// Disks whose keys all differ have one order, which any sort finds: in
// one word per disk where their keys allow it.
bool sortdistinctdisks(Entry* entries, uint16_t nv) {
    auto before = [](const Entry& x, const Entry& y) { return comparekeys(x.key, y.key) < 0; };
    if (strictlyascending(entries, nv, before)) return true;
    std::unique_ptr<uint64_t[]> narrow(new (std::nothrow) uint64_t[nv]);
    if (!narrow) return false;
    auto keyof = [](const Entry& e) { return std::array<uint64_t, 3>{e.key.high, e.key.low, 0}; };
    auto indexof = [](const Entry& e) { return e.disk; };
    int width = narrowentries(entries, nv, keyof, indexof, narrow.get());
    if (width < 0) return sortdistinct(entries, nv, before);
    if (!sortdistinctwords(narrow.get(), nv, 16, 16 + width)) return false;
    for (uint16_t i = 0; i < nv; ++i) entries[i].disk = static_cast<uint16_t>(narrow[i]);
    return true;
}

// Sorts the nv disk indices with each disk's key worked out once.
void sortdisks(uint16_t* order, uint16_t nv) {
    std::unique_ptr<Entry[]> entries(new (std::nothrow) Entry[nv]);
    if (!entries) {
        qsort(order, nv, comparedisks);   // slower, in the same order
        return;
    }
    for (uint16_t i = 0; i < nv; ++i) entries[i] = {keyof(order[i]), order[i]};
    if (!sortdistinctdisks(entries.get(), nv)) {
        qsort_entries(entries.get(), nv, [](const Entry& x, const Entry& y) { return comparekeys(x.key, y.key); });
    }
    for (uint16_t i = 0; i < nv; ++i) order[i] = entries[i].disk;
}

}   // namespace

int comparedisks(const uint16_t* a, const uint16_t* b) { return comparekeys(keyof(*a), keyof(*b)); }

int asksortoption() {
    putstr(kSortMenu, 1);
    int key = getkey();
    // ESC returns before the assignment, so the choice of the last run is kept.
    if (key == kEsc) return 1;
    vlsort = static_cast<char>(key);
    return 0;
}

bool validsortoption() {
    if (vlsort == '0' || vlsort == '1' || vlsort == '2' || vlsort == 'U') return true;
    message("Invalid sort option", 0);
    return false;
}

DiskOrder diskorder() {
    uint16_t nv = catalogue.nv;
    DiskOrder order(static_cast<uint16_t*>(core_alloc(nv * sizeof(uint16_t))));
    if (!order) {
        message("Out of core in routine vollist", 0);
        return order;
    }
    for (uint16_t i = 0; i < nv; ++i) order.get()[i] = i;
    if (vlsort != 'U') sortdisks(order.get(), nv);
    return order;
}
