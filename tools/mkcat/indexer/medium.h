// mkcat index: what an indexer finds on one disk, before it becomes
// catalogue entries, with the names and totals shared by the readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mkcat {

// A file of the disk, or a member of an archive.
struct Entry {
    std::string name, ext;         // the 8.3 name, upper case, without the dot
    uint16_t date = 0, time = 0;   // DOS packed
    uint32_t size = 0;
    std::vector<Entry> members;           // of an archive, in archive order
    std::optional<std::string> comment;   // as the catalogue stores it
};

// A directory: "\" for the root, "\UTIL\DOCS" below it.
struct Folder {
    explicit Folder(std::string path_ = {}, std::vector<Entry> files_ = {})
        : path(std::move(path_)), files(std::move(files_)) {}

    std::string path;
    std::vector<Entry> files;
    std::optional<std::string> comment;    // of its comment record
    std::optional<std::string> descript;   // its DESCRIPT.ION as UTF-8, until applied
};

struct Medium {
    std::string volume;             // empty when the disk has no label
    uint32_t total = 0, free = 0;   // bytes
    char boot = 'N';
    std::vector<Folder> folders;         // the root first, then each subdirectory
                                         // before the ones inside it
    std::vector<std::string> warnings;   // what was left out or taken as it is
};

// The longest subdirectory name, as the longest text field of the database.
constexpr size_t kPathLimit = 254;

// The name of an entry of the directory `path` ("\" or "\UTIL").
std::string inside(const std::string& path, const std::string& name);

// "NAME.EXT" of an entry, "NAME" without an extension.
std::string fullname(const Entry& e);

// The path of a file of the folder ("\\UTIL\\X.COM").
std::string entrypath(const Folder& f, const Entry& e);

// a to z upper-cased, every other byte as it is: host text (a source's
// extension, host names compared as the program's name resolution compares
// them) and names as a disk, an archive's headers or a catalogue hold
// them. Names from elsewhere are upper-cased as DOS does by dosname().
std::string uppercase(std::string_view text);

// The text without the blanks at its end.
std::string trimmed(std::string_view field);

// A name or extension DOS could hold: no control characters.
bool printable(std::string_view text);

// The name and extension of "NAME.EXT" split at the first dot; false when
// the name part is empty or either part is too long or not printable.
bool splitname(std::string_view full, Entry& e);

// Cuts a medium to what one catalogue holds: the subdirectories after the
// first `subdirs`, with everything in them, then the files and members
// past `files` entries (an archive at the limit keeps the members that
// fit), each time with a warning naming the first entry cut and counting
// the others.
void keepwithin(Medium& m, size_t files, size_t subdirs);

// The DOS date and time of a broken-down time; before 1980 it is the
// first day DOS holds, at 0:00.
void setstamp(Entry& e, const struct tm& t);

// A size as the catalogue holds it, in 32 bits.
uint32_t clamp32(uint64_t v);

// Sets the totals of a medium. The catalogue holds them in 32 bits: a disk
// larger than that is stored as 4294967295 bytes, keeping its bytes in use
// where they fit (so it never reads as empty) and with none free where
// they do not, with a warning.
void settotals(Medium& m, uint64_t total, uint64_t free);

// "1 file", "2 files".
std::string counted(uint64_t n, const char* one, const char* many);

// Totals of a medium for the disk record and the progress line.
uint32_t countfiles(const Medium& m);     // files, members not counted
uint32_t countentries(const Medium& m);   // files, members and comment records

}   // namespace mkcat
