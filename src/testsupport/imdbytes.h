// ImageDisk images made from raw FAT images, for the tests and the fuzz
// corpus of mkcat's reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imdbytes {

// One track: its mode, cylinder, head byte (with the flags of the maps),
// size code and numbering map, then the rest as given (maps and records).
inline std::string imdtrack(uint8_t cylinder, uint8_t head, uint8_t code, const std::string& numbers,
                            const std::string& rest) {
    return std::string{5, static_cast<char>(cylinder), static_cast<char>(head), static_cast<char>(numbers.size()),
                       static_cast<char>(code)} +
           numbers + rest;
}

inline std::string imdheader() { return "IMD 1.18: 24/12/2026 10:00:00\r\nmade for a test\r\n\x1a"; }

// A sector that is not read as it is: its record type (0 unavailable,
// 5 data error, 3 deleted data).
struct Marked {
    uint32_t cylinder, head, sector;
    uint8_t type;
};

// The tracks of a raw image by the geometry of its boot sector, in the
// order ImageDisk reads them: sectors of one byte throughout compressed;
// with `interleave`, each track numbered odd sectors first and given its
// cylinder and head maps.
inline std::vector<std::string> imdtracks(const std::string& raw, bool interleave, const std::vector<Marked>& marked) {
    auto word = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(raw[at]) | static_cast<uint8_t>(raw[at + 1]) << 8);
    };
    uint32_t size = word(11), sectors = word(24), heads = word(26);
    uint32_t cylinders = static_cast<uint32_t>(raw.size() / (size * sectors * heads)), half = (sectors + 1) / 2;
    uint8_t code = 0;
    while ((128u << code) < size) ++code;
    std::vector<std::string> tracks;
    for (uint32_t c = 0; c < cylinders; ++c) {
        for (uint32_t h = 0; h < heads; ++h) {
            std::string numbers, records;
            for (uint32_t i = 0; i < sectors; ++i) {
                uint32_t n = !interleave ? i + 1 : i < half ? 2 * i + 1 : 2 * (i - half) + 2;
                numbers += static_cast<char>(n);
                std::string data = raw.substr(((c * heads + h) * sectors + n - 1) * size, size);
                uint8_t type = data.find_first_not_of(data[0]) == std::string::npos ? 2 : 1;
                for (const Marked& m : marked) {
                    if (m.cylinder == c && m.head == h && m.sector == n) type = m.type;
                }
                records += static_cast<char>(type);
                if (type != 0) records += type % 2 == 0 ? data.substr(0, 1) : data;
            }
            std::string maps = std::string(sectors, static_cast<char>(c)) + std::string(sectors, static_cast<char>(h));
            tracks.push_back(imdtrack(static_cast<uint8_t>(c), static_cast<uint8_t>(h | (interleave ? 0xc0 : 0)), code,
                                      numbers, interleave ? maps + records : records));
        }
    }
    return tracks;
}

inline std::string imdfrom(const std::string& raw, bool interleave, const std::vector<Marked>& marked = {}) {
    std::string out = imdheader();
    for (const std::string& track : imdtracks(raw, interleave, marked)) out += track;
    return out;
}

}   // namespace imdbytes
