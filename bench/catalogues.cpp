// The catalogues of more than one benchmark.
#include "catalogues.h"

#include <string>

// Builds catalogue descriptions in memory by plain arithmetic on the index, with no random
// numbers, so that repeated calls give the same catalogue.
mkcat::Disk benchdisk(const std::string& volume, uint32_t total, uint32_t free) {
    mkcat::Disk d;
    d.volume = volume;
    d.total = total;
    d.free = free;
    return d;
}

mkcat::Catalogue largestcatalogue() {
    constexpr uint16_t kFiles = 65534, kDisks = 1000, kDirs = 3000;
    mkcat::Catalogue cat;
    for (uint16_t d = 0; d < kDisks; ++d) {
        cat.disks.push_back({"DISK" + std::to_string(d), 362496, 1024, 60, 3, 0x1221, 'N'});
    }
    // Numbering starts at 1, so 2,999 entries are added and directory 0 has none.
    for (uint16_t s = 1; s < kDirs; ++s)
        cat.dirs.push_back({0, "\\SUB" + std::to_string(s % 3) + "\\LEVEL" + std::to_string(s)});
    for (uint32_t i = 0; i < kFiles; ++i) {
        mkcat::File f;
        f.name = "FILE" + std::to_string(i % 10000);
        f.ext = i % 7 == 0 ? "ARC" : "COM";
        f.date = static_cast<uint16_t>(0x0a21 + i % 1500);
        f.time = static_cast<uint16_t>(i * 37);
        f.size = 1000 + i * 13 % 90000;
        // Spreads the files evenly in ascending disk order: file 0 goes to disk 0 and file 65,533
        // to disk 999.
        f.disk = static_cast<uint16_t>(i * kDisks / kFiles);
        f.dir = static_cast<uint16_t>(i % kDirs);
        // With the high bit of `disk` set, `dir` holds the index of the containing .ARC file: file
        // 10 points to file 7.
        if (i % 7 == 3) {
            f.disk |= 0x8000;
            f.dir = static_cast<uint16_t>(i - 3);
        }
        if (i % 5 == 0) f.comment.text = "Comment number " + std::to_string(i) + " about this file";
        if (i % 3 == 0) f.category.text = "Utilities";
        cat.files.push_back(f);
    }
    return cat;
}
