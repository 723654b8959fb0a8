// mkcat index through libarchive: the reader, freed on every way out, its
// source read from a view, and the setting under which it reads names.
#pragma once

#include <archive.h>
#include <locale.h>

#include <memory>
#include <string>

#include "mkcat/indexer/view.h"

namespace mkcat {

struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchiveReader = std::unique_ptr<archive, ArchiveFree>;

// A reader that is yet to be told its formats; throws Error when the
// library cannot make one.
ArchiveReader newreader();

// What a reader reads: a view, in blocks, with the reader's position in
// it. It must outlive the reader opened on it.
struct ViewSource {
    View view;
    uint64_t at = 0;
    std::string block;
};

// Opens the reader on the source, which it may seek in and skip through;
// the library's status (ARCHIVE_OK when it opened).
int openview(archive* a, ViewSource& source);

// What the library says went wrong.
std::string libraryfault(archive* a);

// While one is in scope, the library gives names as UTF-8 (it converts
// them to the locale's character set), whatever the locale of the
// process: the name rules take host names as UTF-8.
class Utf8Names {
  public:
    Utf8Names();
    ~Utf8Names();
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

  private:
    locale_t utf8_;
    locale_t before_ = nullptr;
};

}   // namespace mkcat
