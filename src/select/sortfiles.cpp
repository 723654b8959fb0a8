// The sort menu and the sort of the selection by the keys chosen.
#include "select/sortfiles.h"

#include "catalogue/catalogue.h"
#include "console/position.h"
#include "console/screen.h"
#include "select/compare.h"
#include "select/criteria.h"
#include "select/optline.h"
#include "select/presort.h"
#include "select/sortkeys.h"

namespace {

const char kMenu[] =
    "\nAvailable sorting options (change sign for decreasing order):\n"
    "   1 - filename        6 - date and time\n"
    "   2 - extension       7 - category\n"
    "   3 - disk name       8 - comment\n"
    "   4 - subdirectory    9 - .ARC file name\n"
    "   5 - size           10 - .ARC file extension\n"
    "Enter list of options separated by commas, RETURN for unsorted, ";

const OptionLine kOptionLine = {79, kMaxSortKeys, "Too many sort keys", "Error, bad sort option"};

// The keys typed; the keys in force change only when every one is valid.
int readkeys() {
    putstr(kMenu, 1);
    putstr("ESC to abort", 1);
    putstr(":\n", 1);
    // kOptionLine lets through at most kMaxSortKeys numbers, so typed and keys have room for all
    // of them.
    int32_t typed[kMaxSortKeys];
    uint16_t count;
    if (readoptions(kOptionLine, typed, &count) != 0) return 1;
    SortKey keys[kMaxSortKeys];
    for (int k = 0; k < count; ++k) {
        int32_t n = typed[k];
        // Key 11 cannot be typed, since only a preset uses it. 0 passes, as it stands for no key.
        if (n > kKeyArcExt || n < -kKeyArcExt) return refuseoption("Illegal sort option", n);
        // The sign becomes dir and the magnitude becomes key: -5 gives {5, -1}, while 0 gives {0,
        // 1}.
        keys[k] = n < 0 ? SortKey{static_cast<int16_t>(-n), -1} : SortKey{static_cast<int16_t>(n), 1};
    }
    // Copied after the last check, so that "1,11", refused at 11, does not leave its valid 1
    // behind.
    for (int k = 0; k < count; ++k) sortkeys[k] = keys[k];
    nsortkeys = count;
    return 0;
}

}   // namespace

int sortfiles(int preset) {
    if (!preset && readkeys() != 0) return 1;
    // The first key alone decides: "0,1" sorts nothing although a second key follows. That still
    // counts as success.
    if (sortkeys[0].key == 0) return 0;
    putstr("Sorting...", 1);
    sortbykeys(catalogue.worklist, nselected);
    newline(1);
    return 0;
}
