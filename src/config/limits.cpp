/*
 * Moves the three catalogue limits between conf and a Limits value, and replaces limits of 0 by
 * their defaults.
 */
#include "config/limits.h"

#include <cstdio>
#include <string>

#include "config/defaults.h"
#include "console/message.h"
#include "console/pauses.h"
#include "state/configuration.h"

// The values go in by position, in the order of the struct: files, disks, subdirectories.
Limits currentlimits() { return Limits{conf.maxnf, conf.maxnv, conf.maxns}; }

void setlimits(const Limits& limits) {
    conf.maxnf = limits.maxnf;
    conf.maxnv = limits.maxnv;
    conf.maxns = limits.maxns;
}

void mendlimits(const char* name) {
    const Limits def = deflimits();
    struct Entry {
        uint16_t* limit;
        uint16_t def;
        const char* what;
    };
    const Entry entries[] = {{&conf.maxnf, def.maxnf, "files"},
                             {&conf.maxns, def.maxns, "subdirectories"},
                             {&conf.maxnv, def.maxnv, "disks"}};
    std::string mended;
    int count = 0;
    for (const Entry& e : entries) {
        // Only 0 is replaced; other values stay, however large.
        if (*e.limit != 0) continue;
        *e.limit = e.def;
        // The count adds a comma before every entry but the first and later picks singular or
        // plural: two zeros give "Limits" and "defaults".
        mended += (count++ > 0 ? ", " : "") + std::to_string(e.def) + " " + e.what;
    }
    if (count == 0) return;
    // The values on a line of their own, so that neither line wraps.
    std::snprintf(msgbuf, sizeof msgbuf, "%s of 0 in %s replaced by the default%s:\n%s", count > 1 ? "Limits" : "Limit",
                  name, count > 1 ? "s" : "", mended.c_str());
    message(msgbuf, kMsgNoBeep);
}
