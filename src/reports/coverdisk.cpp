// The lines about a disk at the head of its cover and its label.
#include "reports/coverdisk.h"

#include <cstdio>
#include <cstring>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"

#include "reports/datetime.h"
#include "select/criteria.h"
#include "state/configuration.h"

namespace {

// The date indexed as the label and the cover print it: no padding before
// the first part of the "/" form.
void indexedtext(uint16_t packed, char* out) {
    dateparts = unpackdate(packed);
    datetext(out, conf.datestyle == kDateStyleMonthName ? 2 : 1);
}

}   // namespace

void disksizeline(const DiskRecord& disk, char* out, size_t size) {
    std::snprintf(out, size, "%11s  %luK, %luK free", disk.volume, static_cast<unsigned long>(disk.total / 1000),
                  static_cast<unsigned long>(disk.free / 1000));
}

void diskdateline(const DiskRecord& disk, char* out, size_t size) {
    char date[32];
    indexedtext(disk.indexed, date);
    int n = std::snprintf(out, size, "%s  %u files", date, disk.nfiles);
    if (disk.ndirs > 0 && n >= 0 && static_cast<size_t>(n) < size)
        std::snprintf(out + n, size - static_cast<size_t>(n), ",  %u subdirs", disk.ndirs);
}

const FileRecord& fileatpos(uint16_t p) { return fileat(catalogue.worklist[p]); }

uint16_t diskatpos(uint16_t p) { return diskindexof(catalogue.worklist[p]); }

bool ondisk(uint16_t p, uint16_t d) { return p < nselected && diskatpos(p) == d; }

bool onvolume(uint16_t p, uint16_t d) {
    if (p >= nselected) return false;
    uint16_t at = diskatpos(p);
    return at == d || std::strcmp(diskat(at).volume, diskat(d).volume) == 0;
}

bool iscommentrecord(const FileRecord& f) { return f.name[0] == '\0'; }

bool isdiskcomment(const FileRecord& f) { return iscommentrecord(f) && f.dir == 0; }
