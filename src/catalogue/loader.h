// Loading a catalogue database file into the catalogue.
#pragma once

#include "dos/memory.h"

extern CoreStr dbname;   // the current database file name

// Asks for the name (unless dbname_given), checks the drive and loads the
// file; on failure after opening, leaves the empty catalogue.
void getktz();
// Completes dbname from MRVLDIR and MARVOLAN.DIR, part by part: the name
// that G loads or offers. False (with the message) when out of core.
bool completedbname();
