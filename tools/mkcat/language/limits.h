// mkcat: what the loader can read back, checked before anything is written.
#pragma once

#include <cstddef>
#include <string>

namespace mkcat {

constexpr size_t kMaxEntries = 65534;   // FFFFh reads as the end of the file
constexpr size_t kMaxText = 254;        // comments, categories, subdirectory names
constexpr size_t kMaxSignature = 8;
constexpr size_t kMaxVersion = 6;

// Throws when a table that holds `count` entries can take no more.
void checkcount(size_t count, const char* entries);
// Throws when an entry on this disk (an index) would read as an archive
// member: the disk field has 15 bits.
void checkentrydisk(size_t disk);
// Throws when a text field would not read back as written: longer than
// `longest`, or holding a line feed, a NUL or a character above 7Fh (read
// without its top bit).
void checktext(const std::string& text, const char* what, size_t longest);

}   // namespace mkcat
