/*
 * Defines the shared sort state and puts it back to one empty key.
 */
#include "select/sortkeys.h"

SortKey sortkeys[kMaxSortKeys];
uint16_t nsortkeys = 1;
uint16_t checkdisk;

void resetsortkeys() {
    for (SortKey& k : sortkeys) k = {0, 1};
    nsortkeys = 1;
    checkdisk = 0;
}
