// mkcat update and mkcat remove: disks of a catalogue indexed again in
// place, or taken out.
#pragma once

#include <string>
#include <vector>

namespace mkcat {

// `mkcat update DATABASE [--disk N] SOURCE...` and `mkcat remove DATABASE
// VOLUME...` or `mkcat remove DATABASE --disk N` (args from the command
// word on); 0 done, 1 failed (nothing written), 2 a usage fault.
int updatecommand(std::vector<std::string> args);
int removecommand(const std::vector<std::string>& args);

}   // namespace mkcat
