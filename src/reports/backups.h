// The backups check: which files of one disk have no current copy on any
// other disk.
#pragma once

#include <cstdint>

// Asks for the disk to check and sets checkdisk. 0, or 1 when nothing was
// typed or no disk has that volume name ("Disk not found in database").
int askcheckdisk();
// The order that puts the newest copy elsewhere right after each file:
// name, extension, files on checkdisk first, newest first.
void presetbackupkeys();

// Walks worklist (sorted with the preset keys) once, whatever the share of
// the checked disk: the first position after p that lies on another disk
// only moves forward.
struct BackupScan {
    uint32_t other = 0;
};
// True when the entry at position p of worklist lies on checkdisk, has a
// name and no copy elsewhere that is at least as new (by date).
bool withoutbackup(uint16_t p, BackupScan& scan);
