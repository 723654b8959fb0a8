#include "select/criteria.h"

#include "names/lists.h"

SelectionCriteria criteria;
uint16_t nselected;

void freecriteria() {
    freelist(criteria.specs);
    freelist(criteria.rejspecs);
    criteria.specs = criteria.rejspecs = nullptr;
    for (CoreStr* pattern : {&criteria.subdir, &criteria.diskpat, &criteria.commentpat, &criteria.catpat,
                             &criteria.rejsubdir, &criteria.rejdisk, &criteria.rejcomment, &criteria.rejcat}) {
        pattern->reset();
    }
}
