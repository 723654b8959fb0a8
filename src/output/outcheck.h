// Guards for the name of a new output file.
#pragma once

// 0 when the name may be used for a new output file, 1 when not.
int outcheck(const char* name);
// 1 (with its message) when the name holds a blank, else 0.
int blankname(const char* name);
