// Disk selection: by volume name and date indexed, for the reports that
// work disk by disk.
#pragma once

#include <cstdint>

// Asks for the criteria and puts every file of the disks that pass into
// worklist and nselected, in catalogue order; a file whose disk index
// points past the disk table lies on no disk and is left out. 0 when at least one file was
// selected; 1 when the dialog failed, was aborted or chose nothing.
int selectdisks();

// 1 when the files of disk d (below nv) are left out, 0 when they stay.
int rejectdisk(uint16_t d);
