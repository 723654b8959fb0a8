// What the selection dialogs gathered, and the selection they leave.
//
// File selection fills all of it; disk selection uses the options, the
// flags 0 to 2, diskpat, earliest and latest. Every pattern and list is
// freed when the dialog that made it ends (diskpat of a disk selection at
// the start of the next one).
#pragma once

#include <bitset>
#include <cstdint>

#include "dos/memory.h"
#include "state/filespec.h"

constexpr int kMaxOptions = 16;

struct SelectionCriteria {
    int32_t options[kMaxOptions];   // option numbers in the order typed
    uint16_t noptions;
    uint16_t enabled[kMaxOptions];   // one flag per option number 0 to 15
    FileSpec* specs;                 // 1: files wanted
    CoreStr subdir;                  // 2: subdirectory pattern
    CoreStr diskpat;                 // 3: volume pattern, blank-padded
    CoreStr commentpat;              // 4: none = files without comment
    CoreStr catpat;                  // 5: none = files without category
    uint16_t earliest, latest;       // 6: packed dates
    uint32_t minsize, maxsize;       // 7
    FileSpec* rejspecs;              // 11: files left out
    CoreStr rejsubdir;               // 12
    CoreStr rejdisk;                 // 13: blank-padded like diskpat
    CoreStr rejcomment;              // 14: none = leaves nothing out
    CoreStr rejcat;                  // 15: none = leaves nothing out
    std::bitset<65536> containers;   // 10: the files that hold a member
};

extern SelectionCriteria criteria;

// The selection: the first nselected entries of worklist are file indices,
// in catalogue order after a selection, in print order after sortfiles.
extern uint16_t nselected;

// Marks the files that hold at least one member in containers: option
// 10 keeps them whatever their extension.
void markcontainers();

// Frees every list and pattern of the criteria and clears them.
void freecriteria();
// Tests: no criteria and no selection, as at program start.
void resetcriteria();

// "Selecting...": puts every file index that `leftout` keeps into worklist,
// in catalogue order, and counts them in nselected. 0 when there is at
// least one; else shows `nomatch` and returns 1.
int gather(int (*leftout)(uint16_t file), const char* nomatch);
