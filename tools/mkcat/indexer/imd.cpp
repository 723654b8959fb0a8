// mkcat index of an ImageDisk image (.IMD): an ASCII header and comment
// ending in 1Ah, then the tracks as they were read. Each track has its
// mode, cylinder, head (bit 7: a cylinder map follows, bit 6: a head map),
// sector count and size code (128 << code bytes), the numbering map (the
// sector number of each sector in the order read), the optional maps,
// which only record what the sector headers said, and a record for each
// sector: 0 when its data was unavailable, else a type and either the
// data or, compressed, one byte that fills the sector. The sectors go to
// their places by cylinder, head and number in a table that the FAT reader
// reads as the raw disk, each pointing into the .IMD's bytes. Every length
// is checked against what is left.
#include "mkcat/indexer/imd.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "mkcat/indexer/image.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr uint8_t kModes = 6, kSizeCodes = 7, kRecordTypes = 9;
constexpr uint8_t kCylinderMap = 0x80, kHeadMap = 0x40, kHeadBits = 0x3f;
constexpr char kCommentEnd = 0x1a;

struct Sector {
    uint8_t number = 0;
    uint8_t type = 0;    // 0 unavailable; 1 to 8, even ones compressed
    uint64_t data = 0;   // where the sector's data stands in the .IMD
    char fill = 0;       // compressed: the byte that fills it
};

struct Track {
    std::string name;   // "cylinder 3 head 1"
    uint8_t cylinder = 0, head = 0;
    uint32_t size = 0;   // of each sector
    std::vector<Sector> sectors;
};

bool compressed(const Sector& s) { return s.type % 2 == 0; }
// Types 5 to 8: the drive reported an error reading the data.
bool unreadable(const Sector& s) { return s.type == 0 || s.type >= 5; }

// Where the next `n` bytes of the image start; `at` moves past them.
uint64_t skip(const View& in, uint64_t& at, uint64_t n, const std::string& what) {
    if (n > in.size - at) throw Error(what + ": cut short at offset " + std::to_string(in.size));
    uint64_t start = at;
    at += n;
    return start;
}

// The next `n` bytes of the image (a track's header or maps).
std::string take(const View& in, uint64_t& at, size_t n, const std::string& what) {
    return viewbytes(in, skip(in, at, n, what), n);
}

Track readtrack(const View& in, uint64_t& at) {
    std::string h = take(in, at, 5, "track at offset " + std::to_string(at));
    Track t;
    uint8_t mode = static_cast<uint8_t>(h[0]), flags = static_cast<uint8_t>(h[2]), count = static_cast<uint8_t>(h[3]),
            code = static_cast<uint8_t>(h[4]);
    t.cylinder = static_cast<uint8_t>(h[1]);
    t.head = flags & kHeadBits;
    t.name = "cylinder " + std::to_string(t.cylinder) + " head " + std::to_string(t.head);
    if (mode >= kModes) throw Error(t.name + ": unknown mode " + std::to_string(mode));
    if (t.head > 1) throw Error(t.name + ": a disk has heads 0 and 1");
    if (code >= kSizeCodes) throw Error(t.name + ": unknown sector size code " + std::to_string(code));
    t.size = 128u << code;
    std::string numbers = take(in, at, count, t.name);
    if (flags & kCylinderMap) skip(in, at, count, t.name);
    if (flags & kHeadMap) skip(in, at, count, t.name);
    for (char number : numbers) {
        Sector s{static_cast<uint8_t>(number), static_cast<uint8_t>(take(in, at, 1, t.name)[0]), 0, 0};
        if (s.type >= kRecordTypes) throw Error(t.name + ": unknown sector record " + std::to_string(s.type));
        if (s.type != 0 && compressed(s)) s.fill = take(in, at, 1, t.name)[0];
        if (s.type != 0 && !compressed(s)) s.data = skip(in, at, t.size, t.name);
        t.sectors.push_back(s);
    }
    return t;
}

// Where the comment ends, at its 1Ah.
uint64_t commentend(const View& in) {
    char block[4096];
    for (uint64_t at = 0; at < in.size;) {
        size_t got = in.read(at, block, sizeof block);
        if (got == 0) break;
        const void* end = std::memchr(block, kCommentEnd, got);
        if (end != nullptr) return at + static_cast<uint64_t>(static_cast<const char*>(end) - block);
        at += got;
    }
    throw Error("not an ImageDisk image: no end to its comment");
}

// The tracks with sectors; a track read without any holds nothing. Each
// place of a disk is taken once, so at most 512 tracks are kept.
std::vector<Track> readtracks(const View& in) {
    char magic[4];
    if (in.read(0, magic, 4) != 4 || std::string_view(magic, 4) != "IMD ") {
        throw Error("not an ImageDisk image: no IMD header");
    }
    std::vector<Track> tracks;
    std::set<std::pair<uint8_t, uint8_t>> placed;
    for (uint64_t at = commentend(in) + 1; at < in.size;) {
        Track t = readtrack(in, at);
        if (t.sectors.empty()) continue;
        if (!placed.insert({t.cylinder, t.head}).second) throw Error(t.name + ": a second time");
        tracks.push_back(std::move(t));
    }
    if (tracks.empty()) throw Error("no track holds sectors");
    return tracks;
}

// Every track is laid out as the first one: its sector count and size,
// and sector numbers from its lowest on.
struct Geometry {
    uint32_t sectors, size, heads = 1, cylinders = 0;
    uint8_t lowest;
};

void checktrack(const Geometry& g, const Track& t) {
    if (t.sectors.size() != g.sectors || t.size != g.size) {
        throw Error(t.name + ": " + std::to_string(t.sectors.size()) + " sectors of " + std::to_string(t.size) +
                    " bytes, where the first track has " + std::to_string(g.sectors) + " of " + std::to_string(g.size));
    }
    std::vector<bool> seen(g.sectors);
    for (const Sector& s : t.sectors) {
        uint32_t index = s.number - g.lowest;
        if (s.number < g.lowest || index >= g.sectors) {
            throw Error(t.name + ": sector " + std::to_string(s.number) + " out of range " + std::to_string(g.lowest) +
                        " to " + std::to_string(g.lowest + g.sectors - 1));
        }
        if (seen[index]) throw Error(t.name + ": sector " + std::to_string(s.number) + " twice");
        seen[index] = true;
    }
}

Geometry geometry(const std::vector<Track>& tracks) {
    const Track& first = tracks.front();
    Geometry g{static_cast<uint32_t>(first.sectors.size()), first.size, 1, 0, 0xff};
    for (const Sector& s : first.sectors) g.lowest = std::min(g.lowest, s.number);
    for (const Track& t : tracks) {
        checktrack(g, t);
        g.heads = std::max<uint32_t>(g.heads, t.head + 1u);
        g.cylinders = std::max<uint32_t>(g.cylinders, t.cylinder + 1u);
    }
    return g;
}

// The raw disk: a table of its sectors, each pointing to its data in the
// .IMD or filled with its one byte; what could not be read reads as zeros
// with a warning, and so does every track that is not there. The table
// holds at most 256 cylinders of 2 heads of 255 sectors.
View rawdisk(const View& imd, const std::vector<Track>& tracks, std::vector<std::string>& warnings) {
    Geometry g = geometry(tracks);
    auto table = std::make_shared<std::vector<Sector>>(uint64_t{g.cylinders} * g.heads * g.sectors);
    for (const Track& t : tracks) {
        uint64_t start = (uint64_t{t.cylinder} * g.heads + t.head) * g.sectors;
        for (const Sector& s : t.sectors) {
            if (unreadable(s)) {
                warnings.push_back(t.name + " sector " + std::to_string(s.number) + ": " +
                                   (s.type == 0 ? "unavailable" : "data error") + ", read as zero");
            } else {
                (*table)[start + s.number - g.lowest] = s;
            }
        }
    }
    uint64_t missing = uint64_t{g.cylinders} * g.heads - tracks.size();
    if (missing > 0) warnings.push_back(counted(missing, "track", "tracks") + " not in the image, read as zero");
    View raw;
    raw.size = table->size() * g.size;
    raw.read = [imd, table, bytes = g.size, size = raw.size](uint64_t at, char* out, size_t n) -> size_t {
        size_t done = 0;
        while (done < n && at < size) {
            const Sector& s = (*table)[at / bytes];
            uint64_t within = at % bytes;
            size_t step = static_cast<size_t>(std::min<uint64_t>({n - done, bytes - within, size - at}));
            size_t got = step;
            if (s.type == 0 || compressed(s)) {
                std::memset(out + done, s.type == 0 ? 0 : s.fill, step);
            } else {
                got = imd.read(s.data + within, out + done, step);
            }
            done += got;
            at += got;
            if (got < step) break;
        }
        return done;
    };
    return raw;
}

}   // namespace

Medium readimd(const View& imd) {
    std::vector<std::string> warnings;
    Medium m = readimage(rawdisk(imd, readtracks(imd), warnings));
    m.warnings.insert(m.warnings.begin(), warnings.begin(), warnings.end());
    return m;
}

}   // namespace mkcat
