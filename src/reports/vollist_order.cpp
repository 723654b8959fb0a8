#include "reports/vollist_order.h"

#include <cstring>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "reports/vollist.h"
#include "select/qsort.h"

char vlsort = '0';

void resetvlsort() { vlsort = '0'; }

namespace {

constexpr int kEsc = 0x1b;

const char kSortMenu[] =
    "\nAvailable sorting options:\n   \f0\t - volume name\n   \f1\t - free space\n"
    "   \f2\t - date indexed\n   \fU\t - unsorted\nEnter option 0,1,2,U, "
    "ESC to abort"
    ": ";

// Negative when x comes first: the larger of the two.
template <typename T>
int larger_first(T x, T y) {
    return x == y ? 0 : x > y ? -1 : 1;
}

}   // namespace

int comparedisks(const uint16_t* a, const uint16_t* b) {
    const DiskRecord& x = diskat(*a);
    const DiskRecord& y = diskat(*b);
    int order = 0;
    if (vlsort == '1') order = larger_first(x.free, y.free);
    if (vlsort == '2') order = larger_first(x.indexed, y.indexed);
    return order != 0 ? order : std::strcmp(x.volume, y.volume);
}

int asksortoption() {
    putstr(kSortMenu, 1);
    int key = getkey();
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
    if (vlsort != 'U') qsort(order.get(), nv, comparedisks);
    return order;
}
