// mkcat index: the layout of a FAT12 or FAT16 image, from its boot sector,
// and its cluster chains.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mkcat/indexer/view.h"

namespace mkcat {

struct Fat {
    View image;              // the disk, no further than its boot sector declares it
    std::string boot;        // its first sector
    std::string table;       // its first FAT, as far as the clusters need
    uint32_t clusters = 0;   // data clusters, numbered 2 .. clusters + 1
    uint32_t cluster_bytes = 0;
    uint64_t fat_at = 0;   // the first copy of the FAT
    uint64_t root_at = 0, root_bytes = 0;
    uint64_t data_at = 0;   // cluster 2
    bool fat12 = true;

    uint64_t disk_bytes() const { return data_at + uint64_t{clusters} * cluster_bytes; }
    uint64_t data_bytes() const { return uint64_t{clusters} * cluster_bytes; }
};

// The layout the boot sector describes, on the image up to the end of the
// disk the boot sector declares (the rest of a longer file is not part of
// it). Throws Error when the image is not a FAT12 or FAT16 image, or is
// cut short before the end of its root directory.
Fat fatlayout(const View& image);

// The FAT entry of cluster n (2 <= n <= clusters + 1).
uint32_t fatentry(const Fat& f, uint32_t n);

// An entry that marks the cluster bad: neither free nor in use by a file.
bool badcluster(const Fat& f, uint32_t entry);

// "image cut short at N of its M bytes".
std::string cutshort(const Fat& f);

// How far a chain was followed, and why it stopped.
struct Chain {
    enum class End {
        marker,    // at the end-of-chain mark
        most,      // after as many clusters as asked for, going on
        loop,      // back at one of its own clusters
        crossed,   // at a cluster of another owner
        broken,    // at a cluster that is not there (`fault` says why)
    };
    std::vector<uint32_t> clusters;   // taken, in chain order
    End end = End::marker;
    uint32_t at = 0;      // loop, crossed: the cluster it came to
    uint32_t other = 0;   // crossed: that cluster's owner
    std::string fault;
};

// The clusters of one image taken so far, each by the owner whose chain
// reached it first. Every cluster is taken once, so all chains of an image
// together cost at most its clusters, in time and memory.
class ClusterMap {
  public:
    explicit ClusterMap(const Fat& f);

    // Follows the chain from `first` for at most `most` clusters, taking
    // each for `owner` (1 or more); a chain that comes to a taken cluster
    // stops there.
    Chain follow(uint32_t owner, uint32_t first, uint64_t most);

    // The first `limit` bytes of the clusters of a chain followed, as a
    // view of the image.
    View view(const Chain& chain, uint64_t limit) const;

  private:
    const Fat& fat_;
    std::vector<uint32_t> owner_;   // of each cluster, 0 while not taken
};

}   // namespace mkcat
