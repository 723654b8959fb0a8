/*
 * Packs characters into integers with the first character in the highest byte, so that comparing
 * the numbers compares the texts.
 */
#include "select/textkey.h"

uint64_t textkey(const char* text, size_t n) {
    uint64_t key = 0;
    // With n 8, "AB" gives 0x4142000000000000. The cast to unsigned char keeps codes above 0x7F
    // from turning negative and spoiling the order.
    for (size_t i = 0; i < n && text[i] != '\0'; ++i)
        key |= uint64_t{static_cast<unsigned char>(text[i])} << 8 * (n - 1 - i);
    return key;
}

VolumeKey volumekey(const char* volume) {
    uint64_t head = textkey(volume, 8);
    // Without an eighth character the text ends within the head, and volume + 8 could lie past its
    // terminator.
    bool long_name = (head & 0xFF) != 0;   // its eighth character is there
    return {head, static_cast<uint32_t>(long_name ? textkey(volume + 8, 3) : 0)};
}

int comparevolumes(const VolumeKey& a, const VolumeKey& b) {
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    return (a.tail > b.tail) - (a.tail < b.tail);
}
