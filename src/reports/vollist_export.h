// Export records of the volume listing: delimited fields for other programs.
//
// Text fields stand between double quotes; a double quote inside one is
// written twice, so that readers of delimited files get the text back.
#pragma once

#include "catalogue/records.h"
#include "reports/vollist_lines.h"

// The quoted volume, then free, total, files, subdirectories, the three
// date parts (in dateparts) in the order of the date style and the boot
// character, each behind the separator; no line end.
void putexportline(const DiskRecord& d, int flag);
// The separator and the quoted comment, the separator and the quoted
// category; both empty when the disk has none.
void putexportnotes(const DiskNotes& notes, int flag);
