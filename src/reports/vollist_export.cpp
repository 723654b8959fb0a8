#include "reports/vollist_export.h"

#include <cstring>
#include <string>

#include "console/position.h"
#include "console/screen.h"
#include "reports/numtext.h"
#include "state/configuration.h"
#include "state/target.h"

namespace {

constexpr size_t kNumberRoom = 1 + 10;   // the separator and a 32-bit number

char* quoted(char* at, const char* text) {
    *at++ = '"';
    for (const char* c = text; *c != '\0'; ++c) {
        *at++ = *c;
        if (*c == '"') *at++ = '"';
    }
    *at++ = '"';
    return at;
}

// The separator, then the number.
char* number(char* at, unsigned value) {
    *at++ = target.sep;
    return numtext(at, value, 0);
}

const char* text_or_empty(const char* text) { return text != nullptr ? text : ""; }

// Room for the record: its texts quoted with every character doubled, its
// numbers at their widest, the NUL that numtext leaves and the line end.
size_t room(const DiskRecord& d, const DiskNotes* notes) {
    size_t n = 2 * std::strlen(d.volume) + 2 + 7 * kNumberRoom + 2 + 1 + 1;
    if (notes != nullptr) {
        n += 2 * std::strlen(text_or_empty(notes->comment)) + 3;
        n += 2 * std::strlen(text_or_empty(notes->category)) + 3;
    }
    return n;
}

}   // namespace

void putexportrecord(const DiskRecord& d, const DiskNotes* notes, int flag) {
    // Kept from record to record and only grown, so that composing one
    // allocates and clears nothing.
    static std::string record;
    size_t need = room(d, notes);
    if (record.size() < need) record.resize(need);
    char* at = quoted(record.data(), d.volume);
    at = number(at, d.free);
    at = number(at, d.total);
    at = number(at, d.nfiles);
    at = number(at, d.ndirs);
    for (uint16_t* part : datefield) at = number(at, *part);
    *at++ = target.sep;
    *at++ = d.boot;
    if (notes != nullptr) {
        *at++ = target.sep;
        at = quoted(at, text_or_empty(notes->comment));
        *at++ = target.sep;
        at = quoted(at, text_or_empty(notes->category));
    }
    if (!flag) *at++ = '\n';
    putchars(record.data(), static_cast<int>(at - record.data()), flag);
    if (flag) newline(flag);
}
