// Writing a file in full beside the old one before it takes its place, so
// that a failed write never costs the user the file they had.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "dos/files.h"

namespace {

// The file a name stands for: through a symbolic link to the file itself.
std::string real_target(const std::string& path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) != nullptr ? std::string(real) : path;
}

// Mode bits the new file gets: the old file's, else what creat would give.
mode_t new_mode(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool may_replace(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0) return true;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return access(target.c_str(), W_OK) == 0;
}

}  // namespace

int dos_tempcreate(const char* name, DosTempFile* t) {
    t->fp = nullptr;
    std::string target = dos_hostpath(name);
    if (target.empty()) {
        errno = ENOENT;
        return 1;
    }
    t->target = real_target(target);
    if (!may_replace(t->target)) return 1;
    std::string pattern = t->target + ".XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) return 1;
    t->path = pattern;
    if (fchmod(fd, new_mode(t->target)) != 0 || (t->fp = fdopen(fd, "wb")) == nullptr) {
        close(fd);
        std::remove(t->path.c_str());
        return 1;
    }
    return 0;
}

int dos_tempcommit(DosTempFile* t) {
    bool written = std::fflush(t->fp) == 0 && fsync(fileno(t->fp)) == 0;
    bool closed = std::fclose(t->fp) == 0;
    t->fp = nullptr;
    if (written && closed && std::rename(t->path.c_str(), t->target.c_str()) == 0) return 0;
    std::remove(t->path.c_str());
    return 1;
}

void dos_tempdiscard(DosTempFile* t) {
    if (t->fp != nullptr) std::fclose(t->fp);
    t->fp = nullptr;
    std::remove(t->path.c_str());
}
