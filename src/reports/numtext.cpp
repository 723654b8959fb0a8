// Right-aligned decimal numbers.
#include "reports/numtext.h"

namespace {

int digitcount(unsigned value) {
    int n = 1;
    for (; value >= 10; value /= 10) ++n;
    return n;
}

}   // namespace

char* numtext(char* out, unsigned value, int width, char pad) {
    int n = digitcount(value);
    for (int i = n; i < width; ++i) *out++ = pad;
    char* end = out + n;
    *end = '\0';
    for (char* at = end; at > out; value /= 10) *--at = static_cast<char>('0' + value % 10);
    return end;
}
