#include "select/textkey.h"

#include <cstring>

uint64_t textkey(const char* text, size_t n) {
    uint64_t key = 0;
    bool ended = false;
    for (size_t i = 0; i < n; ++i) {
        ended = ended || text[i] == '\0';
        key = key << 8 | (ended ? 0u : static_cast<unsigned char>(text[i]));
    }
    return key;
}

VolumeKey volumekey(const char* volume) {
    bool long_name = strnlen(volume, 8) == 8;
    return {textkey(volume, 8), static_cast<uint32_t>(long_name ? textkey(volume + 8, 3) : 0)};
}

int comparevolumes(const VolumeKey& a, const VolumeKey& b) {
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    return (a.tail > b.tail) - (a.tail < b.tail);
}
