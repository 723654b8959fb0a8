// mkcat index: the names the catalogue stores for names from elsewhere.
// The program reads file names, extensions and volume labels as bytes of
// the PC character set (code page 437), and subdirectory names as text
// fields whose top bit its loader clears, so these keep ASCII only.
#pragma once

#include <string>
#include <string_view>

namespace mkcat {

// What a name is used for: each takes its own characters and length.
enum class NameUse {
    file,           // NAME.EXT of a file or an archive member
    subdirectory,   // one component of a subdirectory path
    volume,         // a volume label
    comment,        // a comment or category text
};

// A name as the catalogue stores it, and what was replaced to get there.
struct DosName {
    std::string text;      // in the PC character set
    std::string changes;   // "é as E, € as _" (UTF-8), "" when nothing was replaced
};

// The stored name of a host name (UTF-8; a byte that is not part of a
// UTF-8 character is a character of its own). Each character becomes:
//  - ASCII: itself, a to z upper-cased; a control character is replaced
//    by "_";
//  - a character of the PC set, or a letter with one combining accent
//    that makes one (e and U+0301 as é): that character, upper-cased as
//    DOS does, to its capital where the PC set has one (é 82h as É 90h),
//    else to the plain capital (â as A);
//  - a Latin letter the PC set lacks: its plain capital (Ł as L, Á as A),
//    other accents left out; anything else: "_". Both are replacements.
// In a subdirectory name every character above 7Fh is replaced further by
// its plain letter (É as E, ß as SS) or by "_".
// A file or subdirectory name then takes the 8.3 form by which the
// program's name resolution finds it: the text before the first dot cut
// to 8 characters, the text after it to 3 (a.b.c.d is A with the
// extension B.C); a volume label is cut to 11.
// A comment keeps its case and its length, and, as a text field, ASCII
// only: each character above 7Fh becomes its plain letter in its own case
// (é as e, ß as ss) or "_".
DosName dosname(std::string_view host, NameUse use);

// A subdirectory name already in the PC character set (of a disk image or
// an archive) with ASCII only, replaced as above; nothing else changes.
DosName asciiname(std::string_view pc);

// Text of the PC character set as UTF-8, for messages.
std::string shown(std::string_view pc);

}   // namespace mkcat
