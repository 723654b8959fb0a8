// mkcat index: the DOS date and time that an archive's own headers store
// for a member, read from the headers, so that they are kept as stored
// whatever the time zone. The library turns them into a time through the
// zone in force, and a DOS time in the hour that summer time skips would
// not come back; a member whose header holds a UTC time instead has none.
#pragma once

#include <cstdint>
#include <vector>

#include "mkcat/indexer/view.h"

namespace mkcat {

struct DosStamp {
    bool known = false;   // false: the member's time is the library's (UTC)
    uint16_t date = 0, time = 0;
    // Of a table (ZIP, CAB): the member's size as the table gives it, by
    // which the library's member is seen to be this one.
    uint32_t size = 0;
};

// The stamps of a ZIP's central directory in the order of its members'
// local headers (the order the library lists them in); none for a member
// with a UTC time (an extended time or Unix extra field). Empty when the
// central directory cannot be found.
std::vector<DosStamp> zipstamps(const View& zip);

// The stamp of the ZIP local header at `at` (a ZIP read without its
// central directory); none for a member with a UTC time.
DosStamp ziplocalstamp(const View& zip, uint64_t at);

// The stamps of a CAB's file entries, in their order (the order the
// library lists them in). Empty when the header cannot be read.
std::vector<DosStamp> cabstamps(const View& cab);

// The stamp of the LZH header at `at` when it is of level 0 or 1, which
// store the DOS fields (a UNIX time that a level-0 or level-1 header may
// carry in an extension is not what DOS shows); none for another level.
DosStamp lzhstamp(const View& lzh, uint64_t at);

// The stamp of the first RAR 4 file header from the block at `at` on.
DosStamp rarstamp(const View& rar, uint64_t at);

}   // namespace mkcat
