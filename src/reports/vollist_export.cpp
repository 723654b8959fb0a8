#include "reports/vollist_export.h"

#include <cstdio>

#include "console/screen.h"
#include "state/configuration.h"
#include "state/target.h"

namespace {

void putquoted(const char* text, int flag) {
    putch('"', flag);
    for (const char* c = text; *c != '\0'; ++c) {
        putch(*c, flag);
        if (*c == '"') putch('"', flag);
    }
    putch('"', flag);
}

// The separator, then the number.
void putnumberfield(unsigned long value, int flag) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%lu", value);
    putch(target.sep, flag);
    putstr(digits, flag);
}

}   // namespace

void putexportline(const DiskRecord& d, int flag) {
    putquoted(d.volume, flag);
    putnumberfield(d.free, flag);
    putnumberfield(d.total, flag);
    putnumberfield(d.nfiles, flag);
    putnumberfield(d.ndirs, flag);
    for (uint16_t* part : datefield) putnumberfield(*part, flag);
    putch(target.sep, flag);
    putch(d.boot, flag);
}

void putexportnotes(const DiskNotes& notes, int flag) {
    putch(target.sep, flag);
    putquoted(notes.comment != nullptr ? notes.comment : "", flag);
    putch(target.sep, flag);
    putquoted(notes.category != nullptr ? notes.category : "", flag);
}
