// mkcat: whole host files, for descriptions (media are read through
// views, view.h, never whole).
#pragma once

#include <string>

namespace mkcat {

// The bytes of a host file. Throws Error saying why it cannot be read.
std::string readhostfile(const std::string& path);

}   // namespace mkcat
