// The file selection predicate: options 1 to 10 keep only what passes,
// options 11 to 15 leave out what matches; the first test that leaves the
// file out decides.
#include "select/filesel.h"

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

bool isarcfile(const FileRecord& f) { return isarcmember(f) || std::strcmp(f.ext, "ARC") == 0; }

// The tests of options 1 to 10: true when one of them leaves the file out.
bool narrowed(uint16_t i, const FileRecord& f) {
    const SelectionCriteria& c = criteria;
    const uint16_t* on = c.enabled;
    return (on[1] && !matchesany(c.specs, f)) || (on[2] && !wildmatch(c.subdir.get(), dirof(i))) ||
           (on[3] && !wildmatch(c.diskpat.get(), diskof(i).volume)) || (on[4] && !keeptext(c.commentpat, f.comment)) ||
           (on[5] && !keeptext(c.catpat, f.category)) || (on[6] && (f.date < c.earliest || f.date > c.latest)) ||
           (on[7] && (f.size < c.minsize || f.size > c.maxsize)) || (on[8] && matchesany(conf.exceptlist, f)) ||
           (on[9] && isarcmember(f)) || (on[10] && !isarcfile(f));
}

// The tests of options 11 to 15.
bool rejected(uint16_t i, const FileRecord& f) {
    const SelectionCriteria& c = criteria;
    const uint16_t* on = c.enabled;
    return (on[11] && matchesany(c.rejspecs, f)) || (on[12] && wildmatch(c.rejsubdir.get(), dirof(i))) ||
           (on[13] && wildmatch(c.rejdisk.get(), diskof(i).volume)) || (on[14] && droptext(c.rejcomment, f.comment)) ||
           (on[15] && droptext(c.rejcat, f.category));
}

}  // namespace

int rejectfile(uint16_t i) {
    const FileRecord& f = fileat(i);
    return narrowed(i, f) || rejected(i, f) ? 1 : 0;
}
