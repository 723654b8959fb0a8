// mkcat index through libarchive: the reader and its names.
#include "mkcat/indexer/library.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "mkcat/language/description.h"

namespace mkcat {

namespace {

// Feeds libarchive from a View and sets the locale under which it converts names. The three
// callbacks registered by openview share one ViewSource: a read hands out a block and advances the
// position, a seek sets it, a skip moves it on. A seek may leave it past the end, so reads and
// skips clamp it before working out what remains.
constexpr size_t kBlock = 65536;

la_ssize_t readblock(archive* a, void* data, const void** buffer) {
    ViewSource& s = *static_cast<ViewSource*>(data);
    s.block.resize(kBlock);
    // A view of 100000 bytes comes as blocks of 65536 and 34464, then 0, which libarchive takes as
    // the end of the data.
    size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, s.view.size - std::min(s.at, s.view.size)));
    size_t got = want == 0 ? 0 : s.view.read(s.at, s.block.data(), want);
    if (got < want) {
        archive_set_error(a, EIO, "cannot read at offset %llu", static_cast<unsigned long long>(s.at + got));
        return -1;
    }
    s.at += got;
    *buffer = s.block.data();
    return static_cast<la_ssize_t>(got);
}

la_int64_t seekto(archive*, void* data, la_int64_t offset, int whence) {
    ViewSource& s = *static_cast<ViewSource*>(data);
    int64_t base = whence == SEEK_SET   ? 0
                   : whence == SEEK_CUR ? static_cast<int64_t>(s.at)
                                        : static_cast<int64_t>(s.view.size);
    int64_t to = base + offset;
    if (to < 0) return ARCHIVE_FATAL;
    s.at = static_cast<uint64_t>(to);
    return to;
}

la_int64_t skipby(archive*, void* data, la_int64_t request) {
    ViewSource& s = *static_cast<ViewSource*>(data);
    // A negative request moves nothing and a long one stops at the end, so the result is the
    // distance really moved.
    uint64_t step = std::min<uint64_t>(static_cast<uint64_t>(std::max<la_int64_t>(request, 0)),
                                       s.view.size - std::min(s.at, s.view.size));
    s.at += step;
    return static_cast<la_int64_t>(step);
}

}   // namespace

int openview(archive* a, ViewSource& source) {
    archive_read_set_read_callback(a, readblock);
    archive_read_set_seek_callback(a, seekto);
    archive_read_set_skip_callback(a, skipby);
    archive_read_set_callback_data(a, &source);
    return archive_read_open1(a);
}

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
    // uselocale acts on the calling thread, so destroy the object on the thread that made it. The
    // old locale goes back first, since one in use must not be freed.
    uselocale(before_);
    freelocale(utf8_);
}

}   // namespace mkcat
