// File selection: the dialog of the fifteen criteria and its predicate.
#pragma once

#include <cstdint>

// Asks for the criteria and puts the files that pass into worklist and
// nselected. 0 when at least one file was selected; 1 when the dialog
// failed, was aborted or selected nothing.
int selectfiles();

// 1 when file i (below nf) is left out by the current criteria, 0 when it
// stays.
int rejectfile(uint16_t i);
