// Loading a catalogue database file into the catalogue.
#pragma once

#include "dos/memory.h"

extern CoreStr dbname;   // the current database file name

// Asks for the name (unless dbname_given), checks the drive and loads the
// file; on failure after opening, leaves the empty catalogue.
void getktz();
