#include "catalogue/dbstream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "output/textfield.h"

namespace {

// Bytes of the kinds a database holds: fields of every length up to past
// the longest, bytes with the top bit set (8Ah reads as a line feed), NULs,
// and a last field that the end of the file cuts short.
std::string fieldbytes(size_t shift) {
    std::string bytes(shift, 'x');
    for (size_t n = 0; n < 300; n += 7) {
        std::string text(n, 'a');
        for (size_t i = 3; i < n; i += 11) text[i] = static_cast<char>(0xc1);
        if (n % 3 == 0 && n > 5) text[n / 2] = static_cast<char>(0x8a);
        if (n % 5 == 0 && n > 5) text[1] = '\0';
        bytes += text + '\n';
    }
    return bytes + "unended";
}

// One read of each kind, in turn, by stdio and by the stream; what each
// gave, as text.
std::string stdioread(FILE* fp, int kind) {
    char buf[256] = {};
    std::string result;
    switch (kind) {
        case 0: return std::to_string(std::getc(fp));
        case 1: result = std::to_string(std::fread(buf, 1, 25, fp)); break;
        case 2: result = std::fgets(buf, 12, fp) ? "line" : "none"; break;
        default:
            bool got = fgetstr(buf, kind == 3 ? 255 : 9, fp) != nullptr;
            result = got ? std::to_string(std::strlen(buf)) : "-1";
    }
    return result + std::string(buf, sizeof buf);
}

std::string streamread(DbStream& s, int kind) {
    char buf[256] = {};
    std::string result;
    switch (kind) {
        case 0: return std::to_string(dbs_getc(s));
        case 1: result = std::to_string(dbs_read(s, buf, 25)); break;
        case 2: result = dbs_gets(s, buf, 12) ? "line" : "none"; break;
        default: result = std::to_string(dbs_getstr(s, buf, kind == 3 ? 255 : 9));
    }
    return result + std::string(buf, sizeof buf);
}

TEST(DbStream, EveryReadGivesWhatStdioGivesWhereverTheBufferBreaks) {
    const int kinds[] = {3, 3, 3, 4, 0, 3, 1, 3, 2, 3, 3, 4, 4};
    uint8_t buffer[kDbBuffer];
    for (size_t shift = 0; shift < 64; ++shift) {
        SCOPED_TRACE(shift);
        std::string bytes = fieldbytes(shift) + fieldbytes(shift * 3);
        FILE* plain = fmemopen(bytes.data(), bytes.size(), "rb");
        FILE* viabuffer = fmemopen(bytes.data(), bytes.size(), "rb");
        DbStream s;
        dbs_attach(s, viabuffer, buffer);
        for (size_t i = 0; !std::feof(plain) || i % 13 != 0; ++i) {
            int kind = kinds[i % 13];
            ASSERT_EQ(streamread(s, kind), stdioread(plain, kind)) << "read " << i << ", kind " << kind;
        }
        EXPECT_EQ(dbs_getc(s), EOF);
        std::fclose(plain);
        std::fclose(viabuffer);
    }
}

}   // namespace
