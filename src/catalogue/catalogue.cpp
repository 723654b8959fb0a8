// The catalogue's tables, their release and their all-or-nothing allocation.
#include "catalogue/catalogue.h"

#include <cstddef>

#include "catalogue/textstore.h"

#include "console/position.h"
#include "console/screen.h"
#include "dos/memory.h"
#include "state/configuration.h"

Catalogue catalogue;

namespace {

// Releases the strings and forgets them, so that a later load never sees a
// pointer to a released string.
void releasestrings() {
    Catalogue& c = catalogue;
    releasetexts();
    for (uint32_t i = 0; i < c.ns; ++i) c.dirnames[i] = nullptr;
    for (uint32_t i = 0; i < c.nf; ++i) c.files[i].texts = 0;
    c.nf = c.nv = c.ns = 0;
}

template <typename T>
void release(T*& table) {
    core_free(table);
    table = nullptr;
}

template <typename T>
bool obtain(T*& table, uint16_t count) {
    table = static_cast<T*>(core_alloc(sizeof(T) * count));
    return table != nullptr;
}

void releasetables() {
    Catalogue& c = catalogue;
    release(c.worklist);
    release(c.dirnames);
    release(c.diraux);
    release(c.files);
    release(c.disks);
}

}   // namespace

void freecat() {
    bool announce = catalogue.nv > 0;
    if (announce) {
        // The notice stays, although with the strings in blocks the release
        // itself is quick.
        putstr("Freeing previously used space, may take a while for large database...", 1);
        setcursor(1);
    }
    releasestrings();
    if (announce) newline(1);
}

void dropcat() {
    freecat();
    releasetables();
}

// The counts may stand without tables (a test sets them alone), so the
// strings go with their store, not through the tables.
void resetcat() {
    releasetexts();
    releasetables();
    catalogue = Catalogue{};
}

int alloccat() {
    Catalogue& c = catalogue;
    bool ok = obtain(c.files, conf.maxnf) && obtain(c.worklist, conf.maxnf) && obtain(c.dirnames, conf.maxns) &&
              obtain(c.diraux, conf.maxns) && obtain(c.disks, conf.maxnv) && conf.maxns > 0;
    c.nv = c.ns = c.nf = 0;
    if (ok && emptycat() == 0) return 0;
    releasetables();
    return 1;
}

int emptycat() {
    Catalogue& c = catalogue;
    releasestrings();
    if (c.dirnames == nullptr) return 1;   // no tables held
    TextRef root = keeptext("Root", 4);
    if (root == kNoText) return 1;
    c.dirnames[0] = textat(root);
    c.diraux[0] = 0;
    c.ns = 1;
    return 0;
}
