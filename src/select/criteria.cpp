/*
 * Keeps the criteria and the selection count that the file and disk dialogs share, and the last
 * step both take: gather runs a dialog's predicate over the catalogue and lists the survivors in
 * worklist.
 */
#include "select/criteria.h"

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "names/lists.h"

SelectionCriteria criteria;
uint16_t nselected;

void freecriteria() {
    freelist(criteria.specs);
    freelist(criteria.rejspecs);
    // Otherwise a second call would pass the freed lists to freelist again.
    criteria.specs = criteria.rejspecs = nullptr;
    for (CoreStr* pattern : {&criteria.subdir, &criteria.diskpat, &criteria.commentpat, &criteria.catpat,
                             &criteria.rejsubdir, &criteria.rejdisk, &criteria.rejcomment, &criteria.rejcat}) {
        pattern->reset();
    }
}

void markcontainers() {
    criteria.containers.reset();
    for (uint32_t i = 0; i < catalogue.nf; ++i) {
        uint32_t holder = containerof(i);
        // Further members of the same file just set its bit again.
        if (holder != kNoIndex) criteria.containers.set(holder);
    }
}

void resetcriteria() {
    // Must come before the assignment, which overwrites the pointers to the lists.
    freecriteria();
    criteria = SelectionCriteria{};
    nselected = 0;
}

int gather(int (*leftout)(uint16_t file), const char* nomatch) {
    putstr("Selecting...", 1);
    nselected = 0;
    for (uint16_t i = 0; i < catalogue.nf; ++i) {
        if (!leftout(i)) catalogue.worklist[nselected++] = i;
    }
    newline(1);
    if (nselected > 0) return 0;
    message(nomatch, kMsgNoBeep);
    return 1;
}
