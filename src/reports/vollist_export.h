// Export records of the volume listing: delimited fields for other programs.
//
// Text fields stand between double quotes; a double quote inside one is
// written twice, so that readers of delimited files get the text back.
#pragma once

#include "catalogue/records.h"
#include "reports/vollist_lines.h"

// The record of a disk, composed whole and written at once: the quoted
// volume, then free, total, files, subdirectories, the three date parts
// (in dateparts) in the order of the date style and the boot character,
// each behind the separator; with notes, the separator and the quoted
// comment, the separator and the quoted category (both empty when the disk
// has none); then the line end, in the same write on the report stream.
void putexportrecord(const DiskRecord& d, const DiskNotes* notes, int flag);
