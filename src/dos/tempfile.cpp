// Writing a file in full beside the old one before it takes its place, so
// that a failed write never costs the user the file they had. Only a
// regular file is ever replaced; a device or a FIFO is written in place.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dos/hostfile.h"
#include "dos/resolve.h"
#include "dos/tempfile.h"

namespace {

constexpr char kUnique[] = "XXXXXX";   // what mkstemp fills in

// The temporary files being written, for the handlers of ending signals:
// an empty slot is free. Signals are held off while a slot changes, so a
// handler never reads a path half copied.
char pending_temp[kTempPending][PATH_MAX];

class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t before;
};

// Makes the temporary from the pattern and keeps its path in a free slot,
// with signals held off from before it exists until its slot has it: its
// descriptor, or -1 with errno set (EMFILE: no slot is free).
int make_temporary(std::string& pattern, DosTempFile* t) {
    if (pattern.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    SignalsHeld held;
    int slot = 0;
    while (slot < kTempPending && pending_temp[slot][0] != '\0') ++slot;
    if (slot == kTempPending) {
        errno = EMFILE;
        return -1;
    }
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    std::memcpy(pending_temp[slot], pattern.c_str(), pattern.size() + 1);
    t->slot = slot;
    return fd;
}

void forget(DosTempFile* t) {
    if (t->slot < 0) return;
    SignalsHeld held;
    pending_temp[t->slot][0] = '\0';
    t->slot = -1;
}

// The file a name stands for: through a symbolic link to the file itself.
std::string real_target(const std::string& path) {
    char real[PATH_MAX];
    return realpath(path.c_str(), real) != nullptr ? std::string(real) : path;
}

// The new file gets the old one's owner and group where this process may
// set them (a user keeps their own, and a group they are in), then its
// mode; a new name gets what creat would give.
int take_over(int fd, const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) {
        if (fchown(fd, st.st_uid, st.st_gid) != 0) (void)!fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        return fchmod(fd, st.st_mode & 07777);
    }
    mode_t mask = umask(0);
    umask(mask);
    return fchmod(fd, 0666 & ~mask);
}

struct Place {
    std::string folder;
    std::string name;
};

Place place_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Temporaries are ".<target>.<pid>.XXXXXX": with the leading dot no DOS
// name resolves to them, and the process id tells whose they are. The
// target's name is cut so that the whole stays a valid name.
std::string temp_prefix(const std::string& name) {
    constexpr size_t kRest = 1 + 1 + 10 + 1 + sizeof kUnique - 1;   // the dots, pid, XXXXXX
    std::string prefix(1, '.');
    prefix.append(name, 0, NAME_MAX - kRest);
    prefix.push_back('.');
    return prefix;
}

bool all_of(std::string_view s, const char* set) {
    return !s.empty() && s.find_first_not_of(set) == std::string_view::npos;
}

// The process id of a temporary's name after the prefix, or 0.
pid_t owner(std::string_view rest) {
    size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot > 10 || !all_of(rest.substr(0, dot), "0123456789")) return 0;
    std::string_view unique = rest.substr(dot + 1);
    const char* kChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (unique.size() != sizeof kUnique - 1 || !all_of(unique, kChars)) return 0;
    long pid = std::strtol(std::string(rest.substr(0, dot)).c_str(), nullptr, 10);
    return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

bool ended(pid_t pid) { return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH; }

// Temporaries of this target that a process left behind when it was killed
// outright: removed once that process has ended. Those of a process that
// still runs, and every other file, stay.
void remove_abandoned(const Place& target) {
    std::string prefix = temp_prefix(target.name);
    DIR* dir = opendir(target.folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* e = readdir(dir)) {
        std::string_view name(e->d_name);
        if (name.substr(0, prefix.size()) != prefix) continue;
        pid_t pid = owner(name.substr(prefix.size()));
        std::string path = target.folder + "/" + std::string(name);
        struct stat st;
        if (pid == 0 || !ended(pid) || lstat(path.c_str(), &st) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == geteuid()) unlink(path.c_str());
    }
    closedir(dir);
}

// A file that other links share is not replaced: the new one would have
// its name only, split from the others (EMLINK).
bool may_replace(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0) return true;
    if (st.st_nlink > 1) {
        errno = EMLINK;
        return false;
    }
    return access(target.c_str(), W_OK) == 0;
}

// A device or a FIFO with a reader: written as it is, nothing renamed.
int open_in_place(DosTempFile* t) {
    int fd = host_openwrite(t->target, O_WRONLY);
    if (fd < 0) return 1;
    t->fp = fdopen(fd, "wb");
    if (t->fp != nullptr) return 0;
    close(fd);
    return 1;
}

void remove_temporary(DosTempFile* t) {
    int saved = errno;
    std::remove(t->path.c_str());
    forget(t);
    errno = saved;
}

}   // namespace

void temp_remove_pending() {
    for (const char* path : pending_temp) {
        if (path[0] != '\0') unlink(path);
    }
}

int dos_tempcreate(const char* name, DosTempFile* t) {
    std::string target = dos_hostpath(name);
    if (!target.empty()) return host_tempcreate(target, t);
    t->fp = nullptr;
    t->slot = -1;
    errno = ENOENT;
    return 1;
}

int host_tempcreate(const std::string& path, DosTempFile* t) {
    t->fp = nullptr;
    t->path.clear();
    t->slot = -1;
    t->target = real_target(path);
    if (!host_replaceable(t->target)) return open_in_place(t);
    if (!may_replace(t->target)) return 1;
    Place target = place_of(t->target);
    remove_abandoned(target);
    std::string pattern = target.folder + "/" + temp_prefix(target.name) + std::to_string(getpid()) + "." + kUnique;
    int fd = make_temporary(pattern, t);
    if (fd < 0) return 1;
    t->path = pattern;
    if (take_over(fd, t->target) != 0 || (t->fp = fdopen(fd, "wb")) == nullptr) {
        close(fd);
        remove_temporary(t);
        return 1;
    }
    return 0;
}

namespace {

// Renames the temporary over the target, or with `fresh` to the target's
// name only while that is free.
int put_in_place(const DosTempFile& t, bool fresh) {
    if (!fresh) return std::rename(t.path.c_str(), t.target.c_str());
    if (renameat2(AT_FDCWD, t.path.c_str(), AT_FDCWD, t.target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the exclusive rename: a new link fails as well
    // when the name is taken.
    if (link(t.path.c_str(), t.target.c_str()) != 0) return -1;
    unlink(t.path.c_str());
    return 0;
}

int commit(DosTempFile* t, bool fresh) {
    bool in_place = t->path.empty();
    bool written = std::fflush(t->fp) == 0 && (in_place || fsync(fileno(t->fp)) == 0);
    bool closed = std::fclose(t->fp) == 0;
    t->fp = nullptr;
    if (in_place) return written && closed ? 0 : 1;
    if (written && closed && put_in_place(*t, fresh) == 0) {
        forget(t);
        return 0;
    }
    remove_temporary(t);
    return 1;
}

}   // namespace

int dos_tempcommit(DosTempFile* t) { return commit(t, false); }

int dos_tempcommitnew(DosTempFile* t) { return commit(t, true); }

void dos_tempdiscard(DosTempFile* t) {
    if (t->fp != nullptr) std::fclose(t->fp);
    t->fp = nullptr;
    if (!t->path.empty()) remove_temporary(t);
}
