// mkcat index: what an indexer finds on one disk, before it becomes
// catalogue entries.
#pragma once

#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mkcat/language/description.h"

namespace mkcat {

// A file of the disk, or a member of an archive.
struct Entry {
    std::string name, ext;   // the 8.3 name, upper case, without the dot
    uint16_t date = 0, time = 0;   // DOS packed
    uint32_t size = 0;
    std::vector<Entry> members;    // of an archive, in archive order
};

// A directory: "\" for the root, "\UTIL\DOCS" below it.
struct Folder {
    std::string path;
    std::vector<Entry> files;
};

struct Medium {
    std::string volume;            // empty when the disk has no label
    uint32_t total = 0, free = 0;  // bytes
    char boot = 'N';
    std::vector<Folder> folders;   // the root first, then each subdirectory
                                   // before the ones inside it
    std::vector<std::string> warnings;   // what was left out or taken as it is
};

// Little-endian words of on-disk structures; the caller has checked that
// the bytes are there.
inline uint16_t le16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
inline uint32_t le32(std::string_view b, size_t at) {
    return le16(b, at) | static_cast<uint32_t>(le16(b, at + 2)) << 16;
}

// The longest subdirectory name, as the longest text field of the database.
constexpr size_t kPathLimit = 254;

// The name of an entry of the directory `path` ("\" or "\UTIL").
std::string inside(const std::string& path, const std::string& name);

// The path of a file of the folder ("\\UTIL\\X.COM").
std::string entrypath(const Folder& f, const Entry& e);

// a to z upper-cased, every other byte as it is.
std::string uppercase(std::string_view text);

// The text without the blanks at its end.
std::string trimmed(std::string_view field);

// A name or extension DOS could hold: no control characters.
bool printable(std::string_view text);

// The name and extension of "NAME.EXT" split at the first dot; false when
// the name part is empty or either part is too long or not printable.
bool splitname(std::string_view full, Entry& e);

// Lists the members of an .ARC file from the archive's own headers into
// `e`; false (and `fault` says why) when the archive is damaged, and then
// `e` keeps no members.
bool readarc(std::string_view bytes, Entry& e, std::string& fault);

// Lists the members of a ZIP, LZH or RAR archive into `e` through
// libarchive: each member's base name by the host-name rules, with a
// warning naming `where` when it had to change or has none (then it is
// left out). False when the archive is damaged or encrypted, and then `e`
// keeps no members and `fault` says "damaged archive (why)" or "encrypted
// archive".
bool readlibrary(std::string_view bytes, Entry& e, const std::string& where, std::vector<std::string>& warnings,
                 std::string& fault);

// A file whose members the indexer lists, by its extension: .ARC, .ZIP,
// .LZH, .LHA and .RAR. Disk images inside a disk are plain files.
bool isarchive(const Entry& e);

// Reads the members of an archive that was read whole; a damaged or
// encrypted one stays a plain file with a warning naming it in `where`.
void addmembers(Medium& m, Entry& e, std::string_view bytes, const std::string& where);

// The name a host entry is stored by, "" when it has none. A file takes
// its NAME.EXT into `e`; with `taken` (the names of its folder so far) a
// name taken before is a warning. Each warning names `where`: a name that
// had to change, one taken before, a file without an 8.3 name (left out).
std::string hostentryname(std::vector<std::string>& warnings, const std::string& where, const std::string& name,
                          bool directory, std::set<std::string>* taken, Entry& e);

// The volume label of a host name, with a warning when it had to change.
std::string hostlabel(std::vector<std::string>& warnings, std::string_view name);

// Cuts a medium to what one catalogue holds: the subdirectories after the
// first `subdirs`, with everything in them, and the files after the first
// whose members would pass `files` entries, each time with a warning
// naming the first entry left out and counting the others.
void keepwithin(Medium& m, size_t files, size_t subdirs);

// The DOS date and time of a broken-down time; before 1980 it is the
// first day DOS holds, at 0:00.
void setstamp(Entry& e, const struct tm& t);

// A size as the catalogue holds it, in 32 bits.
uint32_t clamp32(uint64_t v);

// A FAT12 or FAT16 disk image, whole in `image`. Throws Error saying what
// is wrong when the image cannot be read as one.
Medium readimage(std::string_view image);

// A directory tree of the host standing for a disk. Throws Error when the
// directory cannot be read.
Medium readfolder(const std::string& path);

// A CD image (ISO 9660, with Joliet and Rock Ridge names) in the host
// file `path`. Throws Error when it cannot be read as one.
Medium readiso(const std::string& path);

// An ImageDisk image of a FAT12 or FAT16 disk, whole in `imd`. Throws
// Error naming the track, or saying what else is wrong.
Medium readimd(std::string_view imd);

// Sets the totals of a medium. The catalogue holds them in 32 bits: a disk
// larger than that is stored as 4294967295 bytes, keeping its bytes in use
// where they fit (so it never reads as empty) and with none free where
// they do not, with a warning.
void settotals(Medium& m, uint64_t total, uint64_t free);

// The bytes of a host file. Throws Error saying why it cannot be read.
std::string readhostfile(const std::string& path);

// "1 file", "2 files".
std::string counted(uint64_t n, const char* one, const char* many);

// Totals of a medium for the disk record and the progress line.
uint32_t countfiles(const Medium& m);     // files, members not counted
uint32_t countentries(const Medium& m);   // files and members

}  // namespace mkcat
