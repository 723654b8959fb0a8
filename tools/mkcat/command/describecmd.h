// mkcat describe: a catalogue written as a description on standard output.
#pragma once

#include <string>
#include <vector>

#include "mkcat/command/catalogfile.h"

namespace mkcat {

// `mkcat describe DATABASE` (args from the command word on); 0 done, 1
// failed, 2 a usage fault.
int describecommand(const std::vector<std::string>& args);

// The description of a catalogue file, with a line on standard error for
// each way in which it will not give the same bytes back. Throws Error.
std::string describefile(const CatalogueFile& file);

}   // namespace mkcat
