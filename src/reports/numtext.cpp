// Right-aligned decimal numbers.
#include "reports/numtext.h"

char* numtext(char* out, unsigned value, int width, char pad) {
    // Digits collect lowest first, ten at most for a 32-bit unsigned; the do loop gives zero one
    // digit.
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < width; ++i) *out++ = pad;
    while (n > 0) *out++ = digits[--n];
    *out = '\0';
    return out;
}
