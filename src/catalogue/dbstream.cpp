// Reading the database file out of the loader's own buffer.
#include "catalogue/dbstream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kNoNul = SIZE_MAX;

constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f, kTops = 0x8080808080808080, kFeeds = 0x0a0a0a0a0a0a0a0a;

// The top bit of each byte of a word of 7-bit bytes that is a NUL or a
// line feed. A 7-bit byte plus 7Fh has its top bit set unless it was 0,
// and no carry reaches the next byte, so the answer is exact per byte.
uint64_t stopbytes(uint64_t word) { return ~((word + kLow7) & ((word ^ kFeeds) + kLow7)) & kTops; }

// Index of the first byte in memory order whose top bit is set in `bits`.
size_t firstbyte(uint64_t bits) {
    int bit = std::endian::native == std::endian::little ? std::countr_zero(bits) : std::countl_zero(bits);
    return static_cast<size_t>(bit) / 8;
}

// Copies p[0..n) to `to` with the top bits cleared, up to the first byte
// that then reads as a line feed; returns where that is, or n. Notes in
// `nul` where the first NUL went when none was noted before (`at` is where
// `to` stands in the field). Eight bytes go at a time up to the word that
// holds a line feed or a NUL; the bytes before a line feed go at once.
size_t copyfield(const uint8_t* p, char* to, size_t n, size_t at, size_t& nul) {
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t word;
        std::memcpy(&word, p + k, 8);
        word &= kLow7;
        uint64_t stops = stopbytes(word);
        if (stops == 0) {
            std::memcpy(to + k, &word, 8);
            continue;
        }
        size_t first = firstbyte(stops);
        if ((p[k + first] & 0x7f) != '\n') break;
        for (size_t b = 0; b < first; ++b) to[k + b] = static_cast<char>(p[k + b] & 0x7f);
        return k + first;
    }
    for (; k < n; ++k) {
        to[k] = static_cast<char>(p[k] & 0x7f);
        if (to[k] == '\n') break;
        if (to[k] == '\0' && nul == kNoNul) nul = at + k;
    }
    return k;
}

}   // namespace

void dbs_attach(DbStream& s, FILE* fp, uint8_t* buf) { s = DbStream{fp, buf, 0, 0, false}; }

bool dbs_fill(DbStream& s) {
    if (s.ended) return false;
    s.at = 0;
    s.end = std::fread(s.buf, 1, kDbBuffer, s.fp);
    // A file gives nothing more once it gave nothing, as getc has it.
    s.ended = s.end == 0;
    return !s.ended;
}

size_t dbs_read(DbStream& s, void* to, size_t n) {
    uint8_t* out = static_cast<uint8_t*>(to);
    size_t got = 0;
    while (got < n && (s.at < s.end || dbs_fill(s))) {
        size_t take = std::min(n - got, s.end - s.at);
        std::memcpy(out + got, s.buf + s.at, take);
        s.at += take;
        got += take;
    }
    return got;
}

int dbs_getstr(DbStream& s, char* buf, int capacity) {
    if (capacity < 1) return -1;
    size_t room = static_cast<size_t>(capacity), i = 0, nul = kNoNul;
    for (;;) {
        if (s.at == s.end && !dbs_fill(s)) {
            buf[i] = '\0';
            return -1;
        }
        size_t span = std::min(s.end - s.at, room - i);
        size_t k = copyfield(s.buf + s.at, buf + i, span, i, nul);
        s.at += k < span ? k + 1 : span;
        i += k;
        // The line feed, or a full buffer whose last byte gives way.
        if (k < span || i == room) {
            i = std::min(i, room - 1);
            buf[i] = '\0';
            return static_cast<int>(std::min(i, nul));
        }
    }
}

char* dbs_gets(DbStream& s, char* buf, int size) {
    int i = 0;
    while (i < size - 1) {
        int c = dbs_getc(s);
        if (c == EOF) break;
        buf[i++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (i == 0) return nullptr;
    buf[i] = '\0';
    return buf;
}
