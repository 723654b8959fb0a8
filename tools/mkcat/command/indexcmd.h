// mkcat index and mkcat add: catalogues of directories and disk images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mkcat/indexer/medium.h"

namespace mkcat {

// `mkcat index OUT.DIR SOURCE...` or `mkcat add CAT.DIR SOURCE...` (args
// from the command word on, with the options of indexoptions.h anywhere
// before "--"); the exit status: 0 done, 1 failed (nothing
// written), 2 a usage fault.
int indexcommand(std::vector<std::string> args);

// A source read as one disk within what a catalogue holds, named for its
// file or directory when it has no label; its warnings are on standard
// error. Throws Error naming the source.
Medium readmedium(const std::string& source);

// Host paths stand for themselves (drive C is the root of the host), and
// memory is what the machine has.
void usehostpaths();

// The date a disk is indexed on.
uint16_t today();

}   // namespace mkcat
