// mkcat index and mkcat add: each source read as a disk, a progress line
// for each on standard error, and the database written in full beside the
// old one before it takes its place. Nothing is written when a source
// cannot be read or a disk cannot be added.
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>

#include "dos/clock.h"
#include "dos/drives.h"
#include "dos/errline.h"
#include "dos/memory.h"
#include "dos/resolve.h"
#include "mkcat/command/catlock.h"
#include "mkcat/command/indexcmd.h"
#include "mkcat/command/indexoptions.h"
#include "mkcat/command/wholefile.h"
#include "mkcat/indexer/adddisk.h"
#include "mkcat/indexer/database.h"
#include "mkcat/indexer/descript.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/folder.h"
#include "mkcat/indexer/image.h"
#include "mkcat/indexer/imd.h"
#include "mkcat/indexer/iso.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/view.h"
#include "mkcat/language/description.h"
#include "mkcat/language/dostime.h"

namespace mkcat {

namespace {

Error unreadable() { return Error(std::string("cannot read: ") + std::strerror(errno)); }

// A source named on the command line: a directory, or an image by its
// extension (a CD's .ISO, ImageDisk's .IMD, any other a raw FAT image).
Medium readsource(const std::string& source) {
    struct stat st;
    if (stat(source.c_str(), &st) != 0) throw unreadable();
    if (S_ISDIR(st.st_mode)) return readfolder(source);
    if (!S_ISREG(st.st_mode)) throw Error("not a directory or a disk image file");
    std::string ext = uppercase(std::filesystem::path(source).extension().string());
    try {
        View bytes = hostview(source);
        if (ext == ".ISO") return readiso(bytes);
        return ext == ".IMD" ? readimd(bytes) : readimage(bytes);
    } catch (const std::bad_alloc&) {
        throw Error("not enough memory to read the image");
    }
}

// A disk without a label is named for its image file or directory.
void namedisk(Medium& m, const std::string& source) {
    if (!m.volume.empty()) return;
    DosName stem = dosname(std::filesystem::path(source).stem().string(), NameUse::volume);
    if (!stem.changes.empty()) m.warnings.push_back("named " + shown(stem.text) + " (" + stem.changes + ")");
    m.volume = stem.text.empty() ? "NO NAME" : stem.text;
}

}   // namespace

Medium readmedium(const std::string& source) {
    try {
        Medium m = readsource(source);
        applydescriptions(m);
        keepwithin(m, kMaxFiles, kMaxSubdirs);
        namedisk(m, source);
        for (const std::string& w : m.warnings) errline("mkcat: " + source + ": " + w);
        return m;
    } catch (const Error& e) {
        throw Error(source + ": " + e.what());
    }
}

void usehostpaths() {
    dos_setdrivemap("C=/");
    core_setbudget(uint64_t{1} << 32);
}

uint16_t today() {
    DosDate d = dos_getdate();
    return dosdate(d.year, d.month, d.day);
}

namespace {

void indexsource(Catalogue& cat, const std::string& source, uint16_t today) {
    Medium m = readmedium(source);
    try {
        adddisk(cat, m, today);
        errline(source + ": " + shown(m.volume.substr(0, 11)) + ", " + counted(countfiles(m), "file", "files") + ", " +
                counted(static_cast<uint32_t>(m.folders.size() - 1), "subdirectory", "subdirectories"));
    } catch (const Error& e) {
        throw Error(source + ": " + e.what());
    }
}

// A new catalogue never replaces a file that is there, in any case of its
// name, nor takes the 8.3 name of another file, by which the program would
// find the one or the other. The name is written where the program's name
// resolution takes it.
void checknew(const std::string& name, const std::string& path) {
    struct stat st;
    std::filesystem::path found = dos_hostpath(path.c_str());
    std::string theirs = found.filename().string(), ours = std::filesystem::path(path).filename().string();
    bool there = lstat(found.c_str(), &st) == 0;
    if (lstat(path.c_str(), &st) == 0 || (there && uppercase(theirs) == uppercase(ours))) {
        throw Error(name + ": already exists (mkcat add appends to a catalogue)");
    }
    if (there) throw Error(name + ": " + theirs + " is there with the same 8.3 name, " + dos_shortname(ours));
}

// The host path the database goes to; disks are added only to a catalogue
// file (never read from or written into a device or FIFO).
std::string targetpath(const std::string& name, bool existing) {
    std::error_code error;
    std::filesystem::path p =
        existing ? std::filesystem::canonical(name, error) : std::filesystem::absolute(name, error);
    std::string path = p.lexically_normal().string();
    if (error) throw Error(name + ": " + error.message());
    if (path.find('\\') != std::string::npos) throw Error(name + ": a backslash in the path is not supported");
    if (!existing) checknew(name, path);
    struct stat st;
    if (existing && stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw Error(name + ": not a catalogue file");
    return path;
}

// A fault of `step`, named for the catalogue as every fault of this
// command is.
template <typename Step>
void named(const std::string& name, Step step) {
    try {
        step();
    } catch (const Error& e) {
        throw Error(name + ": " + e.what());
    }
}

// A new catalogue is put in place only while its name is free; disks are
// added under the catalogue's lock, from its read to its rename.
void run(bool add, const std::vector<std::string>& args) {
    usehostpaths();
    const std::string& name = args[1];
    std::string path = targetpath(name, add);
    std::optional<CatalogueLock> lock;
    if (add) named(name, [&] { lock.emplace(name, path); });
    Catalogue cat = add ? readdatabase(name) : Catalogue{};
    uint16_t date = today();
    for (size_t i = 2; i < args.size(); ++i) indexsource(cat, args[i], date);
    std::string bytes = write(cat);
    if (lock) named(name, [&] { lock->check(); });
    if (add ? writewhole(path, bytes) : writenew(path, bytes)) return;
    if (errno == EEXIST) throw Error(name + ": already exists (mkcat add appends to a catalogue)");
    if (errno == EMLINK)
        throw Error(name + ": has other links, which a new catalogue would be split from; not written");
    throw Error(name + ": cannot write: " + std::strerror(errno));
}

}   // namespace

int indexcommand(std::vector<std::string> args) {
    bool add = args[0] == "add";
    std::string fault = takeoptions(args);
    if (!fault.empty()) errline("mkcat: " + fault);
    if (!fault.empty() || args.size() < 3) {
        std::fprintf(stderr, "usage: mkcat %s [--codepage N] [--no-comments] %s SOURCE...\n", args[0].c_str(),
                     add ? "CAT.DIR" : "OUT.DIR");
        return 2;
    }
    try {
        run(add, args);
    } catch (const Error& e) {
        errline(std::string("mkcat: ") + e.what());
        return 1;
    }
    return 0;
}

}   // namespace mkcat
