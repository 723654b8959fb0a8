// A C stream whose reads, writes and close call the program's own
// functions, so that callers get a plain FILE* whose ferror, clearerr and
// fclose work as usual. The one part of the program the C library must
// offer beyond POSIX; funcstream_glibc.cpp builds it on glibc.
#pragma once

#include <sys/types.h>

#include <cstdio>

struct StreamFunctions {
    // Return the bytes moved, 0 for end of input or (writing) an error the
    // stream flags, -1 for a read error. nullptr where the mode needs none.
    ssize_t (*read)(void* cookie, char* buf, size_t n);
    ssize_t (*write)(void* cookie, const char* buf, size_t n);
    int (*close)(void* cookie);   // 0, or -1 when the close failed
};

// The stream over `cookie`, opened for `mode` ("r" or "w"); nullptr with
// errno set when none can be made.
FILE* open_function_stream(void* cookie, const char* mode, const StreamFunctions& functions);
