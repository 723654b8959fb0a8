// mkcat index: the comments a disk gives its files (DESCRIPT.ION,
// FILE_ID.DIZ), whether they are read, and their text as the catalogue
// stores it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkcat {

// Whether comments are read from the disks; the command's --no-comments
// turns it off.
extern bool readcomments;
void resetreadcomments();

// The text of a DOS text file: up to its end-of-file mark (1Ah), when
// it has one. False when it holds a control character that text does not
// (only tab, line feed, form feed and carriage return), so a binary file.
bool textfile(std::string_view bytes, std::string_view& text);

// A comment (UTF-8) as the catalogue stores it: blanks at either end
// left out, its characters by the name rules of a comment, cut to the
// comment limit; none when nothing is left. A change or a cut is a
// warning naming `where`.
std::optional<std::string> commenttext(std::vector<std::string>& warnings, const std::string& where,
                                       std::string_view text);

}   // namespace mkcat
