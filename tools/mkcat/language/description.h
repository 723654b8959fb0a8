// mkcat: a catalogue database described in text, and its bytes. A family
// of two sources: parse.cpp reads the text into records, write.cpp writes
// the records as the bytes of a database.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mkcat {

// A comment or category field: its presence byte and, when given, its text.
struct TextField {
    std::optional<std::string> text;
    std::optional<uint8_t> mark;   // presence byte; default '*', or ' ' when absent
};

struct Disk {
    std::string volume;
    uint32_t total = 362496;
    uint32_t free = 0;
    std::optional<uint16_t> nfiles, ndirs;   // counted from the description when not given
    uint16_t indexed = 0x1021;               // 1988-01-01
    uint8_t boot = 'N';
};

struct Dir {
    uint16_t aux = 0;
    std::string name;
};

struct File {
    std::string name, ext;
    uint16_t date = 0x0021, time = 0;
    uint32_t size = 0;
    uint16_t disk = 0, dir = 0;
    TextField comment, category;
};

// Where the written file is cut short, for damaged-file fixtures.
struct Cut {
    enum class Where { nowhere, offset, disk, dir, file } where = Where::nowhere;
    uint32_t index = 0;    // entry of the section
    uint32_t offset = 0;   // bytes kept after the entry's start (or the absolute length)
    int line = 0;          // of the description, for messages
};

struct Catalogue {
    std::string signature = "MARVOLAN";
    std::optional<std::string> version;   // default "2.00", or "1.00" in format 1
    int format = 2;
    std::optional<uint16_t> nv, ns, nf;   // stored counts, when not the real ones
    std::vector<Disk> disks;
    std::vector<Dir> dirs{Dir{0, "\\"}};   // entry 0 is the root
    std::vector<File> files;
    Cut cut;
};

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a description; throws Error naming the line of a fault.
Catalogue parse(const std::string& text);
// The bytes of the database file; throws Error when the cut lies beyond
// its end or in an entry that is not there.
std::string write(const Catalogue& cat);

}   // namespace mkcat
