// Host files opened by the rules that every file the program and mkcat read
// or write keeps: an open never blocks, and nothing but a regular file is
// ever replaced. A character device is written in place, as DOS writes NUL
// and PRN; so is a FIFO that a reader holds open.
#pragma once

#include <cstdio>
#include <string>

// Descriptors 0 to 2 that are closed get /dev/null, so that no file opened
// later takes the place of standard input, output or error. Runs first.
void host_openstdio();

// Opens a host file for reading (binary) without waiting for a writer:
// nullptr with errno set when it cannot be opened. A directory is EISDIR;
// a FIFO that no writer holds open is not there (ENOENT).
FILE* host_openread(const std::string& path);

// Opens a host file for writing without waiting for a reader; `flags` are
// the access mode and O_CREAT, O_TRUNC or O_APPEND as wanted (a device or
// FIFO ignores them). The descriptor, or -1 with errno set: ENXIO for a
// FIFO without a reader and for a socket, ENOTSUP for a block device (a
// report written over a disk would destroy it), EISDIR for a directory.
int host_openwrite(const std::string& path, int flags);

// True when a new file may take the place of `path` by renaming: there is
// no entry of that name, or it is a regular file.
bool host_replaceable(const std::string& path);
