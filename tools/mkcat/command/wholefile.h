// Whole host files as mkcat writes them: opening never waits for a FIFO's
// reader, and only a regular file is ever replaced.
#pragma once

#include <string>

namespace mkcat {

// Writes a host file in full beside the old one before it takes its place;
// a device, or a FIFO that a reader holds open, is written in place. False
// (errno set) when that failed; the old file is then as it was.
bool writewhole(const std::string& path, const std::string& bytes);
// The same for a new file, which takes the name only while no file has it:
// false with EEXIST when one has.
bool writenew(const std::string& path, const std::string& bytes);

}   // namespace mkcat
