#include "reports/numtext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The listing's formats ("%8u", "%2u", "%02u") give the same text.
TEST(NumText, WritesWhatTheFormatsWould) {
    std::vector<unsigned> values = {0, 7, 101, 65535, 12345678, 123456789, 4294967295u};
    for (unsigned power = 10; power <= 1000000000; power *= 10) {   // each count of digits at both ends
        values.push_back(power - 1);
        values.push_back(power);
    }
    for (unsigned bit = 1; bit != 0; bit <<= 1) {   // and of every count of bits
        values.push_back(bit - 1);
        values.push_back(bit);
    }
    for (unsigned v : values) {
        for (int width : {0, 2, 8}) {
            for (char pad : {' ', '0'}) {
                char expected[32], out[32];
                std::snprintf(expected, sizeof expected, pad == '0' ? "%0*u" : "%*u", width, v);
                char* end = numtext(out, v, width, pad);
                EXPECT_EQ(std::string(out), expected) << v << " " << width;
                EXPECT_EQ(end, out + std::string(expected).size());
            }
        }
    }
}

}   // namespace
