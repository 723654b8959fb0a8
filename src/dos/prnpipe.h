// Feeding the printer command's pipe without letting a command that stops
// reading freeze the program.
#pragma once

#include <cstddef>
#include <cstdio>

// Writes to the command's input without letting a reader that went away end
// the program, and without freezing it while the reader takes nothing
// (dos_setprinterstall of hooks.h). Output given up counts as written.
size_t pipe_write(FILE* pipe, const char* bytes, size_t n);
// Lets the stall handler ask the user (dos_setprinterstall); true when it
// gave the output up.
bool printer_stalled();
