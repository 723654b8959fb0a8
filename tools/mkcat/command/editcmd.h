// mkcat edit: the catalogue's description edited as a text file, then
// compiled and put in place of the catalogue.
#pragma once

#include <string>
#include <vector>

namespace mkcat {

// `mkcat edit DATABASE` (args from the command word on); 0 done or left
// as it was, 1 failed or kept aside, 2 a usage fault.
int editcommand(const std::vector<std::string>& args);

}   // namespace mkcat
