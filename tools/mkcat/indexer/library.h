// mkcat index through libarchive: the reader, freed on every way out, and
// the setting under which it reads names.
#pragma once

#include <archive.h>
#include <locale.h>

#include <memory>
#include <string>

namespace mkcat {

struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchiveReader = std::unique_ptr<archive, ArchiveFree>;

// A reader that is yet to be told its formats; throws Error when the
// library cannot make one.
ArchiveReader newreader();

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
