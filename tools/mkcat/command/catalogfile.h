// mkcat describe, edit, update and remove: a catalogue file read whole with
// what identifies it, and replaced only while it is still that file, under
// the catalogue's lock (catlock.h).
#pragma once

#include <memory>
#include <string>

#include "dos/filelock.h"
#include "mkcat/command/catlock.h"
#include "mkcat/language/description.h"

namespace mkcat {

struct CatalogueFile {
    std::string name;   // as the user gave it, for messages
    std::string path;   // the host path it is replaced at
    std::string bytes;
    DosFileStamp stamp;   // the file as it was read
};

// Reads a catalogue file; throws Error (a message without the name) when it is not a regular file or
// cannot be read.
CatalogueFile readcataloguefile(const std::string& name);

// The one place where a catalogue read before is rewritten (mkcat edit,
// which holds no lock while the editor runs). Takes the catalogue's lock,
// then puts `bytes` in place of the catalogue if it is still the file that
// was read (same inode, size and time of change); false, with nothing
// written, when another command changed it meanwhile. Throws Error when
// the lock cannot be had or the write fails; the catalogue is then as it
// was.
bool replace_if_unchanged(const CatalogueFile& read, const std::string& bytes);

// A catalogue to change, the file it came from and the lock held on it from
// the read until the change is written; throws Error when the lock cannot
// be had or the file is damaged (mkcat edit shows where).
struct Changing {
    std::unique_ptr<CatalogueLock> lock;
    CatalogueFile file;
    Catalogue cat;
};
Changing readforchange(const std::string& name);

// Replaces the catalogue by the changed one; throws Error, nothing
// written, when the file changed meanwhile or cannot be written.
void writechange(const Changing& c);

}   // namespace mkcat
