// FAT12 and FAT16 images: the boot sector's parameter block, the FAT and
// cluster chains. Every offset is checked against the image before use, and
// every cluster is taken by one chain only.
#include "mkcat/indexer/fat.h"

#include <algorithm>
#include <memory>

#include "mkcat/indexer/littleendian.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

// Turns a boot sector into checked offsets and sizes, then follows cluster chains through a copy
// of the first FAT and presents them as views. fatlayout comes first: fatentry and ClusterMap rely
// on the bounds it establishes. Chains are seen to cross only when they go through the same
// ClusterMap, whose owner table outlasts each call. The map refers to the Fat, which must outlive
// it; a view carries copies of what it needs.
constexpr size_t kBootSector = 512;
constexpr uint64_t kFat16Clusters = 65525;   // from here on the FAT is FAT32
constexpr uint64_t kFat12Clusters = 4085;
constexpr uint32_t kMostFats = 4;   // as many copies as formatting tools write

bool power_of_two(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

[[noreturn]] void notfat(const std::string& why) { throw Error("not a FAT12 or FAT16 image: " + why); }

// Two reserved entries open the table, hence the + 2. FAT12 packs two entries in three bytes,
// rounded up: 5 clusters need 7 entries, 10.5 bytes, so 11.
uint64_t fatbytes(uint64_t clusters, bool fat12) { return fat12 ? ((clusters + 2) * 3 + 1) / 2 : (clusters + 2) * 2; }

// The layout's numbers from the parameter block, each within what DOS
// writes there.
struct Params {
    uint32_t bps, spc, reserved, nfats, rootents, total, fatsectors;
};

Params readparams(std::string_view b) {
    Params p{
        le16(b, 11), static_cast<uint8_t>(b[13]), le16(b, 14), static_cast<uint8_t>(b[16]), le16(b, 17), le16(b, 19),
        le16(b, 22)};
    if (p.total == 0) p.total = le32(b, 32);
    if (!power_of_two(p.bps) || p.bps < 128 || p.bps > 4096) notfat("bad sector size " + std::to_string(p.bps));
    if (!power_of_two(p.spc)) notfat("bad cluster size " + std::to_string(p.spc));
    if (p.reserved == 0 || p.nfats == 0) notfat("no reserved sectors or no FAT");
    if (p.nfats > kMostFats) notfat(std::to_string(p.nfats) + " FATs");
    if (p.fatsectors == 0 || p.rootents == 0) notfat("no FAT size or no root directory (FAT32?)");
    return p;
}

}   // namespace

Fat fatlayout(const View& image) {
    if (image.size == 0) notfat("the file is empty");
    if (image.size < kBootSector) notfat("shorter than a boot sector");
    Fat f;
    f.boot = viewbytes(image, 0, kBootSector);
    Params p = readparams(f.boot);
    // For a 1.44 MB floppy, 224 entries fill 14 sectors, meta is 1 + 2 * 9 + 14 = 33, and 2880 -
    // 33 leaves 2847 one-sector clusters, hence FAT12.
    uint64_t rootsectors = (uint64_t{p.rootents} * 32 + p.bps - 1) / p.bps;
    uint64_t meta = p.reserved + uint64_t{p.nfats} * p.fatsectors + rootsectors;
    if (p.total <= meta) notfat("no room for data");
    uint64_t clusters = (p.total - meta) / p.spc;
    if (clusters == 0 || clusters >= kFat16Clusters) notfat(std::to_string(clusters) + " clusters");
    f.image = rangeview(image, 0, uint64_t{p.total} * p.bps);
    f.clusters = static_cast<uint32_t>(clusters);
    f.cluster_bytes = p.spc * p.bps;
    f.fat12 = clusters < kFat12Clusters;
    if (fatbytes(clusters, f.fat12) > uint64_t{p.fatsectors} * p.bps) notfat("FAT too small for its clusters");
    f.fat_at = uint64_t{p.reserved} * p.bps;
    f.root_at = (p.reserved + uint64_t{p.nfats} * p.fatsectors) * p.bps;
    f.root_bytes = uint64_t{p.rootents} * 32;
    f.data_at = meta * p.bps;
    // Only the bytes up to here must be present; a data cluster missing from a shortened image is
    // reported by the chain that reaches it.
    if (f.root_at + f.root_bytes > f.image.size) throw Error(cutshort(f));
    f.table = viewbytes(f.image, f.fat_at, static_cast<size_t>(fatbytes(clusters, f.fat12)));
    return f;
}

// A FAT12 entry starts at byte n * 1.5: entry 2 is the low 12 bits of the pair at byte 3, entry 3
// the high 12 bits of the pair at byte 4.
uint32_t fatentry(const Fat& f, uint32_t n) {
    if (!f.fat12) return le16(f.table, uint64_t{n} * 2);
    uint16_t pair = le16(f.table, n + n / 2);
    return n & 1 ? pair >> 4 : pair & 0xfff;
}

bool badcluster(const Fat& f, uint32_t entry) { return entry == (f.fat12 ? 0xff7u : 0xfff7u); }

std::string cutshort(const Fat& f) {
    return "image cut short at " + std::to_string(f.image.size) + " of its " + std::to_string(f.disk_bytes()) +
           " bytes";
}

ClusterMap::ClusterMap(const Fat& f) : fat_(f), owner_(uint64_t{f.clusters} + 2, 0) {}

// A free entry (0) and the bad-cluster mark need no case of their own: one is below 2, the other
// above the highest cluster fatlayout admits, so both end the chain as broken.
Chain ClusterMap::follow(uint32_t owner, uint32_t first, uint64_t most) {
    Chain chain;
    uint32_t end = fat_.fat12 ? 0xff8 : 0xfff8;
    uint32_t c = first;
    for (; chain.clusters.size() < most && c < end; c = fatentry(fat_, c)) {
        if (c < 2 || c > fat_.clusters + 1) {
            chain.end = Chain::End::broken;
            chain.fault = "cluster chain points to cluster " + std::to_string(c);
        } else if (fat_.data_at + uint64_t{c - 1} * fat_.cluster_bytes > fat_.image.size) {
            chain.end = Chain::End::broken;
            chain.fault = "cluster " + std::to_string(c) + " lies beyond the end of the image";
        } else if (owner_[c] != 0) {
            // Clusters stay taken after the call, so a second chain followed for the same owner
            // that runs into its first is also reported as a loop.
            chain.end = owner_[c] == owner ? Chain::End::loop : Chain::End::crossed;
            chain.at = c;
            chain.other = owner_[c];
        } else {
            owner_[c] = owner;
            chain.clusters.push_back(c);
            continue;
        }
        return chain;
    }
    // A chain exactly as long as the limit still ends as marker, because c already holds the entry
    // after its last cluster.
    if (c < end) chain.end = Chain::End::most;
    return chain;
}

View ClusterMap::view(const Chain& chain, uint64_t limit) const {
    auto clusters = std::make_shared<const std::vector<uint32_t>>(chain.clusters);
    View v;
    v.size = std::min<uint64_t>(limit, clusters->size() * uint64_t{fat_.cluster_bytes});
    v.read = [image = fat_.image, data_at = fat_.data_at, bytes = fat_.cluster_bytes, clusters, size = v.size](
                 uint64_t at, char* out, size_t n) -> size_t {
        size_t done = 0;
        while (done < n && at < size) {
            uint64_t within = at % bytes;
            // A step stays within one cluster, as the next may lie elsewhere: with 1024-byte
            // clusters, a read at 1500 starts 476 bytes into the second and takes at most 548.
            size_t step = static_cast<size_t>(std::min<uint64_t>({n - done, bytes - within, size - at}));
            uint64_t from = data_at + uint64_t{(*clusters)[at / bytes] - 2} * bytes + within;
            size_t got = image.read(from, out + done, step);
            done += got;
            at += got;
            if (got < step) break;
        }
        return done;
    };
    return v;
}

}   // namespace mkcat
