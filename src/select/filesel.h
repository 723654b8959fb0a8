// File selection: the dialog of the fifteen criteria (the predicate is in
// rejectfile.h).
#pragma once

#include <cstdint>

// Asks for the criteria and puts the files that pass into worklist and
// nselected. 0 when at least one file was selected; 1 when the dialog
// failed, was aborted or selected nothing.
int selectfiles();
