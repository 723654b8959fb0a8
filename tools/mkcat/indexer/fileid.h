// mkcat index: FILE_ID.DIZ, the file in which an archive describes
// itself; its first line with text becomes the archive's comment.
#pragma once

#include <archive.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkcat {

// The most of a FILE_ID.DIZ that is read: its first lines are all that
// count.
constexpr size_t kFileIdBytes = 4096;

// Whether a member's path in its archive is the archive's FILE_ID.DIZ
// (in no folder of it, in any case), to be read (not when comments are
// not read).
bool isfileid(std::string_view path);

// The first kFileIdBytes bytes (at most) of the member the library has
// just read the header of.
std::string fileidbytes(archive* a);

// The comment of the archive `where` from the bytes of its FILE_ID.DIZ,
// read in the code page: its first line that is not blank, taken as
// comment.h says; none, with a warning, when it is no text file.
std::optional<std::string> fileidcomment(std::vector<std::string>& warnings, const std::string& where,
                                         std::string_view bytes);

}   // namespace mkcat
