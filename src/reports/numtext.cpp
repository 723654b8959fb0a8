// Right-aligned decimal numbers, two digits at a time.
#include "reports/numtext.h"

#include <array>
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

// Writes the digits of value to end at `end`; returns where they start.
char* digitsbefore(char* end, unsigned value) {
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[2 * value], 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

}   // namespace

char* numtext(char* out, unsigned value, int width, char pad) {
    char digits[10];
    char* first = digitsbefore(digits + sizeof digits, value);
    int n = static_cast<int>(digits + sizeof digits - first);
    for (int i = n; i < width; ++i) *out++ = pad;
    std::memcpy(out, first, static_cast<size_t>(n));
    out += n;
    *out = '\0';
    return out;
}
