// mkcat index through libarchive: the reader and its names.
#include "mkcat/indexer/library.h"

#include "mkcat/language/description.h"

namespace mkcat {

ArchiveReader newreader() {
    ArchiveReader a(archive_read_new());
    if (!a) throw Error("not enough memory to read archives");
    return a;
}

std::string libraryfault(archive* a) {
    const char* why = archive_error_string(a);
    return why != nullptr ? why : "unreadable";
}

// Without a UTF-8 locale on the system the process's own one stays.
Utf8Names::Utf8Names() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {
    if (utf8_ != nullptr) before_ = uselocale(utf8_);
}

Utf8Names::~Utf8Names() {
    if (utf8_ == nullptr) return;
    uselocale(before_);
    freelocale(utf8_);
}

}   // namespace mkcat
