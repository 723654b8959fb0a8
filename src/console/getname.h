// Line input: a name typed at the cursor, with editing and the category
// key.
#pragma once

#include "dos/memory.h"

// Reads a line of up to `capacity` characters; upper-cased with `upper`.
// ESC or no memory: none, and `aborted` set (input.h).
CoreStr getname(int capacity, int upper);
