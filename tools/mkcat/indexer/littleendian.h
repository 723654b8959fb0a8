// mkcat index: little-endian words of on-disk structures (FAT images, .ARC
// headers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mkcat {

// The word at `at`; the caller has checked that the bytes are there.
inline uint16_t le16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
inline uint32_t le32(std::string_view b, size_t at) {
    return le16(b, at) | static_cast<uint32_t>(le16(b, at + 2)) << 16;
}

}   // namespace mkcat
