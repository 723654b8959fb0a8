// FAT12 and FAT16 images: the boot sector's parameter block, the FAT and
// cluster chains. Every offset is checked against the image before use.
#include "mkcat/indexer/fat.h"

#include <algorithm>

#include "mkcat/indexer/medium.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr size_t kBootSector = 512;
constexpr uint64_t kFat16Clusters = 65525;   // from here on the FAT is FAT32
constexpr uint64_t kFat12Clusters = 4085;

bool power_of_two(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

[[noreturn]] void notfat(const std::string& why) {
    throw Error("not a FAT12 or FAT16 image: " + why);
}

uint64_t fatbytes(uint64_t clusters, bool fat12) {
    return fat12 ? ((clusters + 2) * 3 + 1) / 2 : (clusters + 2) * 2;
}

// The layout's numbers from the parameter block, each within what DOS
// writes there.
struct Params {
    uint32_t bps, spc, reserved, nfats, rootents, total, fatsectors;
};

Params readparams(std::string_view b) {
    Params p{le16(b, 11), static_cast<uint8_t>(b[13]), le16(b, 14), static_cast<uint8_t>(b[16]),
             le16(b, 17), le16(b, 19), le16(b, 22)};
    if (p.total == 0) p.total = le32(b, 32);
    if (!power_of_two(p.bps) || p.bps < 128 || p.bps > 4096) notfat("bad sector size " + std::to_string(p.bps));
    if (!power_of_two(p.spc)) notfat("bad cluster size " + std::to_string(p.spc));
    if (p.reserved == 0 || p.nfats == 0) notfat("no reserved sectors or no FAT");
    if (p.fatsectors == 0 || p.rootents == 0) notfat("no FAT size or no root directory (FAT32?)");
    return p;
}

}  // namespace

Fat fatlayout(std::string_view image) {
    if (image.size() < kBootSector) notfat("shorter than a boot sector");
    Params p = readparams(image);
    uint64_t rootsectors = (uint64_t{p.rootents} * 32 + p.bps - 1) / p.bps;
    uint64_t meta = p.reserved + uint64_t{p.nfats} * p.fatsectors + rootsectors;
    if (p.total <= meta) notfat("no room for data");
    uint64_t clusters = (p.total - meta) / p.spc;
    if (clusters == 0 || clusters >= kFat16Clusters) notfat(std::to_string(clusters) + " clusters");
    Fat f;
    f.image = image;
    f.clusters = static_cast<uint32_t>(clusters);
    f.cluster_bytes = p.spc * p.bps;
    f.fat12 = clusters < kFat12Clusters;
    if (fatbytes(clusters, f.fat12) > uint64_t{p.fatsectors} * p.bps) notfat("FAT too small for its clusters");
    f.fat_at = uint64_t{p.reserved} * p.bps;
    f.root_at = (p.reserved + uint64_t{p.nfats} * p.fatsectors) * p.bps;
    f.root_bytes = uint64_t{p.rootents} * 32;
    f.data_at = meta * p.bps;
    if (f.root_at + f.root_bytes > image.size()) throw Error("image cut short before the end of its root directory");
    return f;
}

uint32_t fatentry(const Fat& f, uint32_t n) {
    if (!f.fat12) return le16(f.image, f.fat_at + uint64_t{n} * 2);
    uint16_t pair = le16(f.image, f.fat_at + n + n / 2);
    return n & 1 ? pair >> 4 : pair & 0xfff;
}

std::string readchain(const Fat& f, uint32_t first, uint64_t limit, bool whole, std::string& fault) {
    std::string out;
    uint32_t end = f.fat12 ? 0xff8 : 0xfff8;
    uint32_t c = first;
    for (uint32_t steps = 0; out.size() < limit && c < end; ++steps, c = fatentry(f, c)) {
        uint64_t at = f.data_at + uint64_t{c - 2} * f.cluster_bytes;
        if (c < 2 || c > f.clusters + 1) {
            fault = "cluster chain points to cluster " + std::to_string(c);
        } else if (steps == f.clusters) {
            fault = "cluster chain runs in a loop";
        } else if (at + f.cluster_bytes > f.image.size()) {
            fault = "cluster " + std::to_string(c) + " lies beyond the end of the image";
        } else {
            out.append(f.image.substr(at, std::min<uint64_t>(f.cluster_bytes, limit - out.size())));
            continue;
        }
        return "";
    }
    if (whole && out.size() < limit) fault = "cluster chain shorter than the file";
    return fault.empty() ? out : "";
}

}  // namespace mkcat
