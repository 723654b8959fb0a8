// mkcat index of a host directory standing for a disk: the file system's
// totals, and every file and directory under it, in sorted order. Host
// names take their DOS form (dosname.h).
#include "mkcat/indexer/folder.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>

#include "mkcat/indexer/descript.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/hostentry.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/members.h"
#include "mkcat/indexer/view.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

// Builds a Medium from a host directory tree. readfolder sets the totals and the label, then walk
// adds one Folder per directory, passes its names to takeentry in byte order, and goes into the
// subdirectories afterwards. takeentry gives each name its DOS form and reads archives and
// description files on the way. All of them add to the one Medium that Walk refers to. Trouble
// with a single entry becomes a warning, while an unreadable root throws. Sorting keeps the
// result, and which of two clashing names comes first, independent of the order the host lists
// them in.
std::vector<std::string> sortednames(const std::string& dir, std::error_code& error) {
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The time is broken down in the time zone in force, so the same file can get another stamp under
// another zone.
void stamp(const struct stat& st, Entry& e) {
    struct tm t;
    localtime_r(&st.st_mtime, &t);
    setstamp(e, t);
}

// The archive is opened without following a link, and only when it is
// still the file that lstat saw.
void readhostarchive(Medium& m, Entry& e, const std::string& host, const struct stat& seen, const std::string& where) {
    try {
        addmembers(m, e, hostentryview(host, seen), where);
    } catch (const Error& error) {
        m.warnings.push_back(where + ": " + error.what() + ", listed as a plain file");
    }
}

void readdescript(Medium& m, size_t folder, const std::string& host, const struct stat& seen,
                  const std::string& where) {
    try {
        takedescript(m, folder, descriptbytes(m, hostentryview(host, seen), where), true);
    } catch (const Error& error) {
        m.warnings.push_back(where + ": " + error.what() + ", no descriptions read");
    }
}

struct Walk {
    Medium& m;
    std::string root;   // the host directory of the disk
};

void walk(Walk& w, const std::string& host, const std::string& path);

// One host entry of the folder `folder`; subdirectories are gathered to be
// walked after the files.
void takeentry(Walk& w, const std::string& host, size_t folder, std::set<std::string>& taken,
               std::vector<std::pair<std::string, std::string>>& subdirs) {
    std::string name = std::filesystem::path(host).filename().string();
    // Warnings name the entry relative to the disk: root SHELF and host SHELF/A.TXT give /A.TXT.
    std::string where = host.substr(w.root.size());
    struct stat st;
    Entry e;
    // lstat does not follow links, so a symbolic link is left out even when it leads to a file or
    // directory, and the walk cannot circle through one.
    if (lstat(host.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        w.m.warnings.push_back(where + ": not a file or directory, left out");
        return;
    }
    // A clash only warns: CAFÉ.TXT and café.txt are both listed, as CAFÉ.TXT. An empty result
    // leaves the entry out.
    std::string dos = hostentryname(w.m.warnings, where, name, S_ISDIR(st.st_mode), &taken, e);
    if (dos.empty()) return;
    std::string dospath = inside(w.m.folders[folder].path, dos);
    if (S_ISDIR(st.st_mode)) {
        subdirs.emplace_back(host, dospath);
        return;
    }
    stamp(st, e);
    e.size = clamp32(static_cast<uint64_t>(st.st_size));
    if (static_cast<uint64_t>(st.st_size) > 0xffffffff) w.m.warnings.push_back(where + ": size cut to 4294967295");
    if (isarchive(e)) readhostarchive(w.m, e, host, st, shown(dospath));
    if (isdescript(e)) readdescript(w.m, folder, host, st, where);
    // The entry goes in last, because readhostarchive hands it on by reference and it is moved
    // from here.
    w.m.folders[folder].files.push_back(std::move(e));
}

void walk(Walk& w, const std::string& host, const std::string& path) {
    std::error_code error;
    std::vector<std::string> names = sortednames(host, error);
    // An error part way through the listing counts as well: the names read so far are dropped, not
    // listed as if they were the whole directory.
    if (error && path == "\\") throw Error("cannot read the directory: " + error.message());
    if (error || path.size() > kPathLimit) {
        std::string why = error ? error.message() : "path longer than 254 characters";
        w.m.warnings.push_back(host.substr(w.root.size()) + ": " + why + ", left out");
        return;
    }
    size_t folder = w.m.folders.size();
    w.m.folders.push_back(Folder{path, {}});
    std::set<std::string> taken;
    std::vector<std::pair<std::string, std::string>> subdirs;
    for (const std::string& name : names) takeentry(w, host + "/" + name, folder, taken, subdirs);
    // Each subdirectory is finished with everything beneath it before the next: \A, \A\X, \B.
    for (const auto& [sub, dospath] : subdirs) walk(w, sub, dospath);
}

// The label of a folder: its name as a volume label.
std::string foldername(Medium& m, const std::string& path) {
    std::error_code error;
    // The canonical path gives "." or "shelf/" a real last name, where the path as typed would
    // yield "." or nothing. If it cannot be resolved, the label is made from an empty name.
    std::filesystem::path real = std::filesystem::canonical(path, error);
    return hostlabel(m.warnings, error ? std::string() : real.filename().string());
}

}   // namespace

Medium readfolder(const std::string& path) {
    struct statvfs fs;
    if (statvfs(path.c_str(), &fs) != 0) throw Error(std::string("cannot read: ") + std::strerror(errno));
    Medium m;
    // These are the figures of the whole file system holding the directory, not of the tree. Block
    // counts are in units of f_frsize, and are widened first so that the product does not overflow
    // where they are 32 bits wide.
    settotals(m, uint64_t{fs.f_blocks} * fs.f_frsize, uint64_t{fs.f_bavail} * fs.f_frsize);
    m.volume = foldername(m, path);
    Walk w{m, path};
    walk(w, path, "\\");
    return m;
}

}   // namespace mkcat
