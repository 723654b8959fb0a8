// mkcat index: the code page in which disks and archives hold their names
// and texts, and those read into the PC character set of the catalogue.
// DOS outside the US often wrote names in code page 850 or another; the
// catalogue keeps the PC set (code page 437) whatever the disk's was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mkcat/indexer/dosname.h"

namespace mkcat {

// The code page of the disks being read; 437 unless the command was told
// otherwise.
extern int codepage;
void resetcodepage();

// The code pages that can be read: 437, 850, 852, 860, 863, 865, 866.
bool knowncodepage(int page);

// Bytes in the code page as UTF-8; every byte stands for a character.
std::string fromcodepage(std::string_view bytes);

// A host file's text as UTF-8: as it is when it is UTF-8, else read in
// the code page.
std::string hosttext(std::string_view bytes);

// A name as a disk or an archive holds it, in the code page, as the
// catalogue stores it by the name rules; in code page 437 it is kept as
// it is. A change is a warning naming the name after `where` (what it is
// the name of, "\\UTIL\\" or "ZIP.ZIP: member ").
std::string diskname(std::vector<std::string>& warnings, const std::string& where, std::string_view name, NameUse use);

}   // namespace mkcat
