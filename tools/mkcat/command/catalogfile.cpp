// mkcat: reading and replacing a catalogue file. The new file is written in
// full beside the old one before it takes its place (wholefile.h).
#include "mkcat/command/catalogfile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "mkcat/command/wholefile.h"
#include "mkcat/indexer/hostfile.h"
#include "mkcat/language/decode.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

bool regular(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string hostpath(const std::string& name) {
    std::error_code error;
    std::string path = std::filesystem::canonical(name, error).string();
    if (error) throw Error(error.message());
    return path;
}

CatalogueFile readfile(const std::string& name, const std::string& path) {
    CatalogueFile f{name, path, "", dos_filestamp(path)};
    if (!regular(path)) throw Error("not a catalogue file");
    f.bytes = readhostfile(path);
    // Changed while it was read: what was read may be neither version.
    if (!dos_samestamp(f.stamp, dos_filestamp(path))) throw Error("changed while it was read");
    return f;
}

// With the lock held: the new bytes in place, if the file is still the one
// that was read.
bool replace_locked(const CatalogueFile& read, const std::string& bytes) {
    if (!dos_samestamp(dos_filestamp(read.path), read.stamp)) return false;
    if (!writewhole(read.path, bytes)) throw Error(std::string("cannot write: ") + std::strerror(errno));
    return true;
}

std::unique_ptr<CatalogueLock> lockfile(const CatalogueFile& f) {
    return std::make_unique<CatalogueLock>(f.name, f.path);
}

}   // namespace

CatalogueFile readcataloguefile(const std::string& name) { return readfile(name, hostpath(name)); }

bool replace_if_unchanged(const CatalogueFile& read, const std::string& bytes) {
    std::unique_ptr<CatalogueLock> lock = lockfile(read);
    return replace_locked(read, bytes);
}

Changing readforchange(const std::string& name) {
    Changing c;
    CatalogueFile unread{name, hostpath(name), "", {}};
    c.lock = lockfile(unread);
    c.file = readfile(name, unread.path);
    Decoded d = decode(c.file.bytes);
    if (!d.whole) throw Error("damaged; mkcat describe shows where the program stops reading");
    c.cat = d.cat;
    return c;
}

void writechange(const Changing& c) {
    if (!replace_locked(c.file, write(c.cat))) {
        throw Error("changed by another command meanwhile; nothing written");
    }
}

}   // namespace mkcat
