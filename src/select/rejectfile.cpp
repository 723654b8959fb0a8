// The file selection predicate: options 1 to 10 keep only what passes,
// options 11 to 15 leave out what matches; the first test that leaves the
// file out decides.
#include "select/rejectfile.h"

#include <cstring>

#include "catalogue/access.h"
#include "names/wildmatch.h"
#include "select/criteria.h"
#include "state/configuration.h"

namespace {

bool matchesany(const FileSpec* list, const FileRecord& f) {
    for (; list != nullptr; list = list->next) {
        if (wildmatch(list->name, f.name) && wildmatch(list->ext, f.ext)) return true;
    }
    return false;
}

// Options 4 and 5: none keeps exactly the files without the text.
bool keeptext(const CoreStr& pattern, const char* text) {
    if (!pattern) return text == nullptr;
    return text != nullptr && wildmatch(pattern.get(), text);
}

// Options 14 and 15: none leaves nothing out.
bool droptext(const CoreStr& pattern, const char* text) {
    return pattern && text != nullptr && wildmatch(pattern.get(), text);
}

// Option 10: a member, an .ARC file or a file that holds members.
bool isarcfile(uint16_t i, const FileRecord& f) {
    return isarcmember(f) || std::strcmp(f.ext, "ARC") == 0 || criteria.containers.test(i);
}

// The tests of options 1 to 10, in order: true when one leaves the file out.
bool narrowed(uint16_t i, const FileRecord& f) {
    const SelectionCriteria& c = criteria;
    const uint16_t* on = c.enabled;
    if (on[1] && !matchesany(c.specs, f)) return true;
    if (on[2] && !wildmatch(c.subdir.get(), dirof(i))) return true;
    if (on[3] && !wildmatch(c.diskpat.get(), diskof(i).volume)) return true;
    if (on[4] && !keeptext(c.commentpat, filecomment(f))) return true;
    if (on[5] && !keeptext(c.catpat, filecategory(f))) return true;
    if (on[6] && (f.date < c.earliest || f.date > c.latest)) return true;
    if (on[7] && (f.size < c.minsize || f.size > c.maxsize)) return true;
    if (on[8] && matchesany(conf.exceptlist, f)) return true;
    if (on[9] && isarcmember(f)) return true;
    return on[10] && !isarcfile(i, f);
}

// The tests of options 11 to 15.
bool rejected(uint16_t i, const FileRecord& f) {
    const SelectionCriteria& c = criteria;
    const uint16_t* on = c.enabled;
    if (on[11] && matchesany(c.rejspecs, f)) return true;
    if (on[12] && wildmatch(c.rejsubdir.get(), dirof(i))) return true;
    if (on[13] && wildmatch(c.rejdisk.get(), diskof(i).volume)) return true;
    if (on[14] && droptext(c.rejcomment, filecomment(f))) return true;
    return on[15] && droptext(c.rejcat, filecategory(f));
}

}   // namespace

int rejectfile(uint16_t i) {
    const FileRecord& f = fileat(i);
    return narrowed(i, f) || rejected(i, f) ? 1 : 0;
}
