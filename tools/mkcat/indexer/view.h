// mkcat index: a medium's bytes read where they stand, never copied whole.
//
// A View is `size` bytes that `read` gives at any offset: a host file
// (read with pread, so a file that shrinks while it is read reads short
// and never faults), bytes in memory, or part of another view (a range of
// a file, the clusters of a FAT file, the sectors of an ImageDisk disk).
// A view is a small value: copies read the same bytes, and a view over a
// host file keeps the file open for as long as any copy of it lives. What
// a reader keeps of a medium is what it takes from its views, so its
// memory follows what the medium holds, not the size of its file.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mkcat {

struct View {
    uint64_t size = 0;
    // Copies the bytes at `at` into `out` and says how many: `n`, or fewer
    // where the view ends (at + n past `size`) or its source cannot be
    // read. Never throws, so it may run under a C library's callback.
    std::function<size_t(uint64_t at, char* out, size_t n)> read;
};

// Bytes in memory that outlive the view.
View memoryview(std::string_view bytes);

// `size` bytes of `parent` from `at` on, no further than `parent` ends.
View rangeview(const View& parent, uint64_t at, uint64_t size);

// The bytes of a host file named on the command line (a link is
// followed); it must be a regular file. Throws Error saying why it cannot
// be read.
View hostview(const std::string& path);

// The bytes of a host entry met while walking a folder, opened without
// following a link; it must still be the regular file that lstat saw as
// `seen`. Throws Error saying why it cannot be read.
View hostentryview(const std::string& path, const struct stat& seen);

// The `n` bytes at `at`; throws Error when the view does not hold them all.
std::string viewbytes(const View& v, uint64_t at, size_t n);

// Every byte of a view; for views a reader has bounded (directories,
// headers), never a medium's file.
std::string viewbytes(const View& v);

}   // namespace mkcat
