// mkcat index: DESCRIPT.ION, the file in which a folder describes its
// files and subdirectories, one a line: the name (in double quotes when
// it is a long one with blanks), a blank, and its description. Each
// description becomes the comment of the file, or of the subdirectory's
// comment record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"

namespace mkcat {

// Whether the entry is a folder's DESCRIPT.ION that is to be read (not
// when comments are not read).
bool isdescript(const Entry& e);

// The most of a DESCRIPT.ION that is read: a full line for each of the
// most entries a folder can hold.
constexpr size_t kDescriptBytes = size_t{65534} * 270;

// The bytes of a DESCRIPT.ION, `where` on the disk: at most
// kDescriptBytes of them, the rest left out with a warning.
std::string descriptbytes(Medium& m, const View& file, const std::string& where);

// Keeps the bytes of a DESCRIPT.ION of the folder `folder` as its text,
// read as UTF-8 when it is from a host folder (`host`) and is UTF-8, else
// in the code page; one that is no text file is a warning.
void takedescript(Medium& m, size_t folder, std::string_view bytes, bool host);

struct Description {
    std::string name, text;   // UTF-8, as the line has them
};

// The descriptions of a DESCRIPT.ION read as UTF-8, in the order of its
// lines; a line without a description gives none.
std::vector<Description> descriptions(std::string_view text);

// Gives each file and subdirectory named in the DESCRIPT.ION of its folder
// (`descript` of the folder, which is emptied) that description as its
// comment, in place of one it had (of its FILE_ID.DIZ); of two lines for
// one name the later counts. A name the folder does not hold is a warning,
// as is a description that had to change (comment.h).
void applydescriptions(Medium& m);

}   // namespace mkcat
