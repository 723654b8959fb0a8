// mkcat index: what an indexer finds on one disk, before it becomes
// catalogue entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mkcat/language/description.h"

namespace mkcat {

// A file of the disk, or a member of an .ARC file.
struct Entry {
    std::string name, ext;   // the 8.3 name, upper case, without the dot
    uint16_t date = 0, time = 0;   // DOS packed
    uint32_t size = 0;
    std::vector<Entry> members;    // of an .ARC file, in archive order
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

// A file whose contents the indexer reads: .ARC archives.
inline bool isarc(const Entry& e) { return e.ext == "ARC"; }

// Reads the members of an .ARC file that was read; a damaged one stays a
// plain file with a warning naming it in `where`.
void addmembers(Medium& m, Entry& e, std::string_view bytes, const std::string& where);

// A FAT12 or FAT16 disk image, whole in `image`. Throws Error saying what
// is wrong when the image cannot be read as one.
Medium readimage(std::string_view image);

// A directory tree of the host standing for a disk. Throws Error when the
// directory cannot be read.
Medium readfolder(const std::string& path);

// Sets the totals of a medium. The catalogue holds them in 32 bits: a disk
// larger than that is stored as 4294967295 bytes, keeping its bytes in use
// where they fit (so it never reads as empty) and with none free where
// they do not, with a warning.
void settotals(Medium& m, uint64_t total, uint64_t free);

// The bytes of a host file. Throws Error saying why it cannot be read.
std::string readhostfile(const std::string& path);

// Totals of a medium for the disk record and the progress line.
uint32_t countfiles(const Medium& m);     // files, members not counted
uint32_t countentries(const Medium& m);   // files and members

}  // namespace mkcat
