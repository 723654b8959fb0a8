// The lines of the volume listing: a disk's figures, then its comment and
// category behind them or on lines of their own.
#pragma once

#include <cstdint>

#include "catalogue/records.h"

// The texts of a disk's comment record and where they go.
struct DiskNotes {
    const char* comment = nullptr;   // none when absent
    const char* category = nullptr;
    bool comment_own = false;   // on a line of its own
    bool category_own = false;
    int extralines = 0;   // lines of their own
};

// Decides, for a line that starts after `margin` blanks, which texts of the
// record (nullptr for none) still fit within `width` columns.
DiskNotes placenotes(const FileRecord* record, int margin, int width);

// The figures of the disk (its indexed date already in dateparts), in the
// printed layout of the date style; no margin, no line end.
void putdiskline(const DiskRecord& d, int flag);
// The comment and category behind the figures or on their own lines.
void putnotes(const DiskNotes& notes, int margin, int flag);
