#include "reports/vollist_export.h"

#include <string>

#include "console/screen.h"
#include "reports/numtext.h"
#include "state/configuration.h"
#include "state/target.h"

namespace {

void addquoted(std::string& record, const char* text) {
    record += '"';
    for (const char* c = text; *c != '\0'; ++c) {
        record += *c;
        if (*c == '"') record += '"';
    }
    record += '"';
}

// The separator, then the number.
void addnumber(std::string& record, unsigned value) {
    char digits[16];
    record += target.sep;
    record.append(digits, numtext(digits, value, 0));
}

}   // namespace

void putexportrecord(const DiskRecord& d, const DiskNotes* notes, int flag) {
    // Kept from record to record, so that composing one allocates nothing.
    static std::string record;
    record.clear();
    addquoted(record, d.volume);
    addnumber(record, d.free);
    addnumber(record, d.total);
    addnumber(record, d.nfiles);
    addnumber(record, d.ndirs);
    for (uint16_t* part : datefield) addnumber(record, *part);
    record += target.sep;
    record += d.boot;
    if (notes != nullptr) {
        record += target.sep;
        addquoted(record, notes->comment != nullptr ? notes->comment : "");
        record += target.sep;
        addquoted(record, notes->category != nullptr ? notes->category : "");
    }
    putchars(record.data(), static_cast<int>(record.size()), flag);
}
