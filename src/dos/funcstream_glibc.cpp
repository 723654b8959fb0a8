// Function streams on glibc: its cookie streams.
#include "dos/funcstream.h"

FILE* open_function_stream(void* cookie, const char* mode, const StreamFunctions& functions) {
    cookie_io_functions_t io{};
    io.read = functions.read;
    io.write = functions.write;
    io.close = functions.close;
    return fopencookie(cookie, mode, io);
}
