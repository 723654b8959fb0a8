// Whole host files as mkcat reads and writes them: opening never waits for
// a FIFO's writer or reader, and only a regular file is ever replaced.
#pragma once

#include <string>

namespace mkcat {

// The bytes of a host file; false (errno set) when it cannot be read.
bool readwhole(const std::string& path, std::string* bytes);

// Writes a host file in full beside the old one before it takes its place;
// a device, or a FIFO that a reader holds open, is written in place. False
// (errno set) when that failed; the old file is then as it was.
bool writewhole(const std::string& path, const std::string& bytes);

}  // namespace mkcat
