// mkcat index of an ImageDisk image (.IMD): an ASCII header and comment
// ending in 1Ah, then the tracks as they were read. Each track has its
// mode, cylinder, head (bit 7: a cylinder map follows, bit 6: a head map),
// sector count and size code (128 << code bytes), the numbering map (the
// sector number of each sector in the order read), the optional maps,
// which only record what the sector headers said, and a record for each
// sector: 0 when its data was unavailable, else a type and either the
// data or, compressed, one byte that fills the sector. The sectors go to
// their places by cylinder, head and number in a raw image, which the FAT
// reader reads. Every length is checked against what is left.
#include "mkcat/indexer/imd.h"

#include <algorithm>
#include <set>

#include "mkcat/indexer/image.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr uint8_t kModes = 6, kSizeCodes = 7, kRecordTypes = 9;
constexpr uint8_t kCylinderMap = 0x80, kHeadMap = 0x40, kHeadBits = 0x3f;
constexpr char kCommentEnd = 0x1a;

struct Sector {
    uint8_t number = 0;
    uint8_t type = 0;        // 0 unavailable; 1 to 8, even ones compressed
    std::string_view data;   // the sector's, or its one byte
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

// The next `n` bytes of the image, which `at` moves past.
std::string_view take(std::string_view in, size_t& at, size_t n, const std::string& what) {
    if (n > in.size() - at) throw Error(what + ": cut short at offset " + std::to_string(in.size()));
    std::string_view bytes = in.substr(at, n);
    at += n;
    return bytes;
}

Track readtrack(std::string_view in, size_t& at) {
    std::string_view h = take(in, at, 5, "track at offset " + std::to_string(at));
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
    std::string_view numbers = take(in, at, count, t.name);
    if (flags & kCylinderMap) take(in, at, count, t.name);
    if (flags & kHeadMap) take(in, at, count, t.name);
    for (uint8_t number : numbers) {
        Sector s{number, static_cast<uint8_t>(take(in, at, 1, t.name)[0]), {}};
        if (s.type >= kRecordTypes) throw Error(t.name + ": unknown sector record " + std::to_string(s.type));
        if (s.type != 0) s.data = take(in, at, compressed(s) ? 1 : t.size, t.name);
        t.sectors.push_back(s);
    }
    return t;
}

// The tracks with sectors; a track read without any holds nothing.
std::vector<Track> readtracks(std::string_view in) {
    if (in.substr(0, 4) != "IMD ") throw Error("not an ImageDisk image: no IMD header");
    size_t at = in.find(kCommentEnd);
    if (at == std::string_view::npos) throw Error("not an ImageDisk image: no end to its comment");
    std::vector<Track> tracks;
    for (++at; at < in.size();) {
        Track t = readtrack(in, at);
        if (!t.sectors.empty()) tracks.push_back(std::move(t));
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
    std::set<std::pair<uint8_t, uint8_t>> placed;
    for (const Track& t : tracks) {
        checktrack(g, t);
        if (!placed.insert({t.cylinder, t.head}).second) throw Error(t.name + ": a second time");
        g.heads = std::max<uint32_t>(g.heads, t.head + 1u);
        g.cylinders = std::max<uint32_t>(g.cylinders, t.cylinder + 1u);
    }
    return g;
}

// The raw image: each sector at its place, what could not be read as
// zeros with a warning; so is every track that is not there.
std::string rawimage(const std::vector<Track>& tracks, std::vector<std::string>& warnings) {
    Geometry g = geometry(tracks);
    uint64_t track = uint64_t{g.sectors} * g.size;
    std::string raw(g.cylinders * g.heads * track, '\0');
    for (const Track& t : tracks) {
        uint64_t start = (uint64_t{t.cylinder} * g.heads + t.head) * track;
        for (const Sector& s : t.sectors) {
            uint64_t at = start + static_cast<uint64_t>(s.number - g.lowest) * g.size;
            if (unreadable(s)) {
                warnings.push_back(t.name + " sector " + std::to_string(s.number) + ": " +
                                   (s.type == 0 ? "unavailable" : "data error") + ", read as zero");
            } else if (compressed(s)) {
                raw.replace(at, g.size, g.size, s.data[0]);
            } else {
                raw.replace(at, g.size, s.data);
            }
        }
    }
    uint64_t missing = uint64_t{g.cylinders} * g.heads - tracks.size();
    if (missing > 0) warnings.push_back(counted(missing, "track", "tracks") + " not in the image, read as zero");
    return raw;
}

}   // namespace

Medium readimd(std::string_view imd) {
    std::vector<std::string> warnings;
    Medium m = readimage(rawimage(readtracks(imd), warnings));
    m.warnings.insert(m.warnings.begin(), warnings.begin(), warnings.end());
    return m;
}

}   // namespace mkcat
