// Right-aligned decimal numbers, two digits at a time.
#include "reports/numtext.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// "00" to "99" one after the other.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the digits of value to end at `end`.
void digitsbefore(char* end, unsigned value) {
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (value >= 10) {
        std::memcpy(end - 2, &kDigitPairs[2 * value], 2);
    } else {
        end[-1] = static_cast<char>('0' + value);
    }
}

constexpr uint32_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// From the number of bits: 1233 / 4096 is just above log10(2), so a
// number of b bits has b * 1233 / 4096 digits or one more; 0 has one.
int digitcount(unsigned value) {
    value |= 1u;
    int guess = static_cast<int>(std::bit_width(value)) * 1233 >> 12;
    return guess + 1 - (value < kPowersOfTen[guess]);
}

}   // namespace

char* numtext(char* out, unsigned value, int width, char pad) {
    // The parts of a date and most counts are counted at a glance.
    int n = value < 10 ? 1 : value < 100 ? 2 : digitcount(value);
    for (int i = n; i < width; ++i) *out++ = pad;
    out += n;
    digitsbefore(out, value);
    *out = '\0';
    return out;
}
