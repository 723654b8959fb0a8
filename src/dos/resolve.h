// DOS names to host paths.
//
// A name without a drive is on the current drive; a name starting with a
// separator (\ or /) starts at the drive's root, any other name at the
// drive's working directory: the process's working directory when that lies
// on the drive, else the root. Names are resolved as DOS resolves them: each
// component matches a host entry exactly, else case-insensitively, else by
// the form the name routines cut it to (upper case, name before the first
// dot cut to 8, extension to 3; a directory on the way also by its first 8
// characters), the first such entry in sorted order; a component that
// matches nothing keeps the name as given.
#pragma once

#include <string>
#include <string_view>

// The host path a DOS name resolves to ("" when its drive is not mapped).
std::string dos_hostpath(const char* name);
// The 8.3 form the name routines cut a file name to, by which a name finds
// its host entry: upper case, the text before the first dot cut to 8, the
// text after it to 3.
std::string dos_shortname(std::string_view name);
