// mkcat describe, edit, update and remove: a catalogue file read whole with
// what identifies it, and replaced only while it is still that file.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

#include "mkcat/language/description.h"

namespace mkcat {

// What tells one version of a file from another.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
};

struct CatalogueFile {
    std::string name;   // as the user gave it, for messages
    std::string path;   // the host path it is replaced at
    std::string bytes;
    FileIdentity identity;
};

// Reads a catalogue file; throws Error (a message without the name) when it is not a regular file or
// cannot be read.
CatalogueFile readcataloguefile(const std::string& name);

// The one place where a catalogue read before is rewritten. Puts `bytes`
// in place of the catalogue if it is still the file that was read (same
// inode, size and time of change); false, with nothing written, when
// another command changed it meanwhile. Throws Error when the write fails;
// the catalogue is then as it was.
bool replace_if_unchanged(const CatalogueFile& read, const std::string& bytes);

// A catalogue to change and the file it came from; throws Error when the
// file is damaged (mkcat edit shows where).
struct Changing {
    CatalogueFile file;
    Catalogue cat;
};
Changing readforchange(const std::string& name);

// Replaces the catalogue by the changed one; throws Error, nothing
// written, when the file changed meanwhile or cannot be written.
void writechange(const Changing& c);

}   // namespace mkcat
