// Function streams on glibc: its cookie streams.
#include <stdio_ext.h>

#include "dos/funcstream.h"

FILE* open_function_stream(void* cookie, const char* mode, const StreamFunctions& functions) {
    cookie_io_functions_t io{};
    io.read = functions.read;
    io.write = functions.write;
    io.close = functions.close;
    FILE* stream = fopencookie(cookie, mode, io);
    // The program uses its streams from one thread: a report's row written
    // and checked needs no lock.
    if (stream != nullptr) __fsetlocking(stream, FSETLOCKING_BYCALLER);
    return stream;
}
