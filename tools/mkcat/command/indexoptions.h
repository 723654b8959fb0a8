// mkcat index, add and update: the options of how the disks are read.
#pragma once

#include <string>
#include <vector>

namespace mkcat {

// Takes the options out of `args` (from the command word on) and sets
// what they say: --codepage N (or --codepage=N), the code page of names
// and texts on the disks, and --no-comments, no comments read from them.
// "--" ends the options and is taken out too. Returns "" or the fault,
// to be shown with the usage. The options in `own` are the command's own:
// they stay in `args`, each with the value after it.
std::string takeoptions(std::vector<std::string>& args, const std::vector<std::string>& own = {});

}   // namespace mkcat
