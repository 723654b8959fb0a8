/*
 * Reads a whole file, or standard input for an empty name, into memory in 64 KB pieces, and
 * reports a failure on standard error.
 */
#include "prn2pdf/command/input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/errline.h"

namespace prn2pdf {

namespace {

bool read_all(FILE* in, std::string& bytes) {
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
    // fread gives 0 at the end and on an error alike.
    return !std::ferror(in);
}

}   // namespace

std::optional<std::string> read_stream(const std::string& name) {
    FILE* in = name.empty() ? stdin : std::fopen(name.c_str(), "rb");
    std::string bytes;
    bool read = in != nullptr && read_all(in, bytes);
    // Taken before fclose and errline, which may change errno.
    int fault = errno;
    if (in != nullptr && in != stdin) std::fclose(in);
    if (read) return bytes;
    errline("prn2pdf: cannot read " + (name.empty() ? std::string("standard input") : name) + ": " +
            std::strerror(fault));
    return std::nullopt;
}

}   // namespace prn2pdf
