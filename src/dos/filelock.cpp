/*
 * Takes an exclusive flock on a file that others may replace by renaming, and tells later whether
 * the file is still the same. Each attempt opens the name, locks what it opened, then compares
 * stamps to see that the name still leads there. The outer loop repeats attempts until one holds,
 * fails for good or the time is up. The open descriptor carries the lock, so it must stay open as
 * long as the lock is needed.
 */
#include "dos/filelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How often a lock that another program holds is tried again.
constexpr std::chrono::milliseconds kRetry{50};

DosFileStamp stamp_of(const struct stat& st) {
    return DosFileStamp{true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

DosFileStamp stamp_of_fd(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? stamp_of(st) : DosFileStamp{};
}

enum class Try { held, busy, replaced, failed };

// Locks the file the name leads to: busy when another holds its lock,
// replaced when the name led to a new file by the time it was locked.
Try try_lock(const std::string& path, DosFileLock* lock) {
    // O_NONBLOCK keeps the open from hanging on a FIFO; O_CLOEXEC keeps a program started later
    // from inheriting the descriptor and holding the lock on.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Try::failed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, which the caller reports.
        int why = errno;
        close(fd);
        errno = why;
        return why == EWOULDBLOCK ? Try::busy : Try::failed;
    }
    lock->fd = fd;
    lock->stamp = stamp_of_fd(fd);
    // A writer may rename a new file over the name between the open and the lock; the inode
    // numbers then differ.
    if (dos_lockcurrent(*lock, path)) return Try::held;
    dos_unlock(lock);
    return Try::replaced;
}

}   // namespace

DosFileStamp dos_filestamp(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? stamp_of(st) : DosFileStamp{};
}

bool dos_samestamp(const DosFileStamp& a, const DosFileStamp& b) {
    if (!a.present || !b.present) return a.present == b.present;
    return a.dev == b.dev && a.ino == b.ino && a.size == b.size && a.mtime.tv_sec == b.mtime.tv_sec &&
           a.mtime.tv_nsec == b.mtime.tv_nsec;
}

int dos_lockfile(const std::string& path, double seconds, const std::function<void()>& waiting, DosFileLock* lock) {
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    bool told = false;
    for (;;) {
        Try result = try_lock(path, lock);
        if (result == Try::held) return 0;
        if (result == Try::failed) return 1;
        // Checked after the attempt, so a time of 0 still tries once.
        if (Clock::now() >= deadline) {
            errno = ETIMEDOUT;
            return 1;
        }
        // A replaced file is tried again at once, as nobody is known to hold the new one.
        if (result == Try::busy) {
            if (!told && waiting) waiting();
            told = true;
            std::this_thread::sleep_for(kRetry);
        }
    }
}

bool dos_lockcurrent(const DosFileLock& lock, const std::string& path) {
    // The first comparison notices another file under the name, the second a change to the locked
    // file itself.
    return lock.fd >= 0 && dos_samestamp(lock.stamp, dos_filestamp(path)) &&
           dos_samestamp(lock.stamp, stamp_of_fd(lock.fd));
}

void dos_unlock(DosFileLock* lock) {
    if (lock->fd >= 0) close(lock->fd);
    // With -1 stored, a second call closes nothing.
    lock->fd = -1;
    lock->stamp = DosFileStamp{};
}
