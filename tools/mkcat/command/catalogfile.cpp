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

// The file at `path` now; false when there is none.
bool identify(const std::string& path, FileIdentity& id) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    id = FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return S_ISREG(st.st_mode);
}

bool same(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec;
}

}   // namespace

CatalogueFile readcataloguefile(const std::string& name) {
    CatalogueFile f;
    f.name = name;
    std::error_code error;
    f.path = std::filesystem::canonical(name, error).string();
    if (error) throw Error(error.message());
    FileIdentity before;
    if (!identify(f.path, before)) throw Error("not a catalogue file");
    f.bytes = readhostfile(f.path);
    // Changed while it was read: what was read may be neither version.
    if (!identify(f.path, f.identity) || !same(before, f.identity)) throw Error("changed while it was read");
    return f;
}

bool replace_if_unchanged(const CatalogueFile& read, const std::string& bytes) {
    FileIdentity now;
    if (!identify(read.path, now) || !same(now, read.identity)) return false;
    if (!writewhole(read.path, bytes)) throw Error(std::string("cannot write: ") + std::strerror(errno));
    return true;
}

Changing readforchange(const std::string& name) {
    Changing c;
    c.file = readcataloguefile(name);
    Decoded d = decode(c.file.bytes);
    if (!d.whole) throw Error("damaged; mkcat describe shows where the program stops reading");
    c.cat = d.cat;
    return c;
}

void writechange(const Changing& c) {
    if (!replace_if_unchanged(c.file, write(c.cat))) {
        throw Error("changed by another command meanwhile; nothing written");
    }
}

}   // namespace mkcat
