// The database file read through one buffer of the core budget.
//
// The loader takes every byte of the file from this buffer, refilled with
// one block read of the stream at a time, so that a text field is scanned
// where it lies instead of a byte per stdio call. End of file and a read
// error look alike, as they do to getc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t kDbBuffer = 65536;

struct DbStream {
    FILE* fp;
    uint8_t* buf;     // kDbBuffer bytes
    size_t at, end;   // the bytes of buf not taken yet
    bool ended;       // the file gave no more
};

// Reads fp through buf from now on.
void dbs_attach(DbStream& s, FILE* fp, uint8_t* buf);

// Refills the buffer; false at end of file.
bool dbs_fill(DbStream& s);

// The next byte, or EOF.
inline int dbs_getc(DbStream& s) {
    if (s.at == s.end && !dbs_fill(s)) return EOF;
    return s.buf[s.at++];
}

// Up to n bytes into `to`; the count that arrived.
size_t dbs_read(DbStream& s, void* to, size_t n);
// The next n bytes where they lie in the buffer, taken; nullptr (nothing
// taken) when they are not all there.
inline const uint8_t* dbs_take(DbStream& s, size_t n) {
    if (s.end - s.at < n) return nullptr;
    s.at += n;
    return s.buf + s.at - n;
}
// A text field as fgetstr reads it (the same rule, byte for byte); its
// length as a string (up to its first NUL), or -1 at end of file.
int dbs_getstr(DbStream& s, char* buf, int capacity);
// A line as fgets reads it: at most size - 1 bytes as stored, stopping
// after a line feed, which stays; nullptr when no byte came.
char* dbs_gets(DbStream& s, char* buf, int size);
