// mkcat index and mkcat add: catalogues of directories and disk images.
#pragma once

#include <string>
#include <vector>

namespace mkcat {

// `mkcat index OUT.DIR SOURCE...` or `mkcat add CAT.DIR SOURCE...` (args
// from the command word on, with the options of indexoptions.h anywhere
// before "--"); the exit status: 0 done, 1 failed (nothing
// written), 2 a usage fault.
int indexcommand(std::vector<std::string> args);

}   // namespace mkcat
