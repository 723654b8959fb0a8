// The backups check: the disk question and the filter.
#include "reports/backups.h"

#include <cstring>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "select/criteria.h"
#include "select/sortkeys.h"

namespace {

constexpr int kVolumeChars = 11;

bool oncheckdisk(uint16_t file) { return diskindexof(file) == checkdisk; }

}   // namespace

int askcheckdisk() {
    putstr("Enter name (no wildcards) of disk to check for backups: ", 1);
    CoreStr typed = getname(kVolumeChars + 1, 1);
    if (!typed) return 1;
    char volume[kVolumeChars + 1];
    // Volume names are compared padded with blanks to 11 characters: WORK becomes WORK and seven
    // blanks. A shorter beginning such as WOR therefore matches nothing.
    std::memset(volume, ' ', kVolumeChars);
    volume[kVolumeChars] = '\0';
    std::memcpy(volume, typed.get(), std::strlen(typed.get()));
    for (uint16_t d = 0; d < catalogue.nv; ++d) {
        if (std::strcmp(catalogue.disks[d].volume, volume) == 0) {
            checkdisk = d;
            return 0;
        }
    }
    message("Disk not found in database", 0);
    return 1;
}

void presetbackupkeys() {
    sortkeys[0] = {kKeyName, 1};
    sortkeys[1] = {kKeyExt, 1};
    sortkeys[2] = {kKeyOnCheckDisk, 1};
    sortkeys[3] = {kKeyDate, -1};
    nsortkeys = 4;
}

bool withoutbackup(uint16_t p, BackupScan& scan) {
    const uint16_t* list = catalogue.worklist;
    const FileRecord& r = fileat(list[p]);
    if (!oncheckdisk(list[p]) || r.name[0] == '\0') return false;
    // The scan never moves back, so p must rise from call to call and each new pass needs a fresh
    // BackupScan.
    if (scan.other <= p) scan.other = p + 1u;
    while (scan.other < nselected && oncheckdisk(list[scan.other])) ++scan.other;
    if (scan.other >= nselected) return true;
    const FileRecord& copy = fileat(list[scan.other]);
    // Equal names stand together in the sorted list, so a different name here means that no later
    // entry can be a copy either.
    if (std::strcmp(copy.name, r.name) != 0 || std::strcmp(copy.ext, r.ext) != 0) return true;
    // With newest first among the other disks, this one comparison settles it: a copy of the same
    // date counts as a backup, one from the day before does not.
    return copy.date < r.date;
}
