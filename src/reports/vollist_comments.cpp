/*
 * Links each disk to the file record that holds its comment or category, by file index. The map is
 * cleared first, which also finds its storage, and then filled in one pass over the files, so that
 * diskcomment needs a single lookup per disk.
 */
#include "reports/vollist_comments.h"

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/message.h"
#include "reports/coverdisk.h"
#include "state/configuration.h"

namespace {

// A disk-comment record that carries a comment or a category, on a disk
// that exists: the only ones the volume listing shows.
bool hasdisknotes(const FileRecord& f) {
    // The bound on f.disk keeps fillcommentmap inside the nv entries of the map. A record with
    // neither text is passed over, so it cannot displace an earlier one that has some.
    return isdiskcomment(f) && (filecomment(f) != nullptr || filecategory(f) != nullptr) && f.disk < catalogue.nv;
}

}   // namespace

int clearcommentmap(CommentMap* map) {
    uint16_t nv = catalogue.nv;
    map->entries = catalogue.worklist;
    if (nv > conf.maxnf) {
        map->own.reset(static_cast<uint16_t*>(core_alloc(nv * sizeof(uint16_t))));
        map->entries = map->own.get();
    }
    if (map->entries == nullptr) {
        message("Out of core in routine vollist", 0);
        return 1;
    }
    for (uint16_t d = 0; d < nv; ++d) map->entries[d] = kNoComment;
    return 0;
}

void fillcommentmap(CommentMap* map) {
    for (uint16_t i = 0; i < catalogue.nf; ++i) {
        if (hasdisknotes(catalogue.files[i])) map->entries[catalogue.files[i].disk] = i;
    }
}

const FileRecord* diskcomment(const CommentMap& map, uint16_t d) {
    if (map.entries == nullptr || map.entries[d] == kNoComment) return nullptr;
    return &fileat(map.entries[d]);
}
