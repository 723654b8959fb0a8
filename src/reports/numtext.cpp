// Right-aligned decimal numbers, two digits at a time.
#include "reports/numtext.h"

#include <array>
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

int digitcount(unsigned value) {
    int n = 1;
    for (uint64_t past = 10; value >= past; past *= 10) ++n;
    return n;
}

}   // namespace

char* numtext(char* out, unsigned value, int width, char pad) {
    int n = digitcount(value);
    for (int i = n; i < width; ++i) *out++ = pad;
    out += n;
    digitsbefore(out, value);
    *out = '\0';
    return out;
}
