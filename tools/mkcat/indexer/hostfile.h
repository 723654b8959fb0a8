// mkcat: whole host files (descriptions, disk images, the archives of a
// folder).
#pragma once

#include <string>

namespace mkcat {

// The bytes of a host file. Throws Error saying why it cannot be read.
std::string readhostfile(const std::string& path);

}   // namespace mkcat
