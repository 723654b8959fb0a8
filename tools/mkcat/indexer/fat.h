// mkcat index: the layout of a FAT12 or FAT16 image, from its boot sector.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mkcat {

struct Fat {
    std::string_view image;
    uint32_t clusters = 0;        // data clusters, numbered 2 .. clusters + 1
    uint32_t cluster_bytes = 0;
    uint64_t fat_at = 0;          // the first copy of the FAT
    uint64_t root_at = 0, root_bytes = 0;
    uint64_t data_at = 0;         // cluster 2
    bool fat12 = true;
};

// The layout the boot sector describes, checked against the image's size.
// Throws Error when the image is not a FAT12 or FAT16 image.
Fat fatlayout(std::string_view image);

// The FAT entry of cluster n (2 <= n <= clusters + 1).
uint32_t fatentry(const Fat& f, uint32_t n);

// The bytes of the chain that starts at `first`, at most `limit` of them.
// An empty result and a fault saying why when the chain is broken, loops
// or leaves the image; a chain shorter than `limit` is a fault too when
// `whole` is set.
std::string readchain(const Fat& f, uint32_t first, uint64_t limit, bool whole, std::string& fault);

}  // namespace mkcat
