// Shared files that two programs may rewrite at once (a catalogue, the
// configuration): an exclusive lock held from the read to the rename, and
// the stamp of a file as it was read, which tells whether another program
// has replaced or changed it since.
//
// Writers replace such a file by renaming a new one over its name
// (tempfile.h), so the lock is taken on the file itself and then checked to
// be still the one that the name leads to: one that waited for a writer
// finds the name on the new file and locks that instead. The lock is
// advisory (flock): it keeps out every program that takes it.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>

// What identifies a file's contents as they were read: the file (device and
// inode), its size and the time of its last change.
struct DosFileStamp {
    bool present = false;   // false: no file had the name
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
};

// The stamp of the file that `path` leads to now.
DosFileStamp dos_filestamp(const std::string& path);
// True when both stamps are of the same file, unchanged (or of no file).
bool dos_samestamp(const DosFileStamp& a, const DosFileStamp& b);

struct DosFileLock {
    int fd = -1;          // the locked file, open for reading; -1: none held
    DosFileStamp stamp;   // that file when the lock was taken
};

// Takes the exclusive lock of the file at `path`. While another program
// holds it, `waiting` is called once (it says what the caller waits for)
// and the lock is tried again until `seconds` have passed. 0 with the lock
// held; 1 with errno set, ETIMEDOUT when the time ran out, else why the
// file could not be opened (ENOENT: there is none).
int dos_lockfile(const std::string& path, double seconds, const std::function<void()>& waiting, DosFileLock* lock);
// True while the name leads to the locked file, unchanged since it was
// locked: nobody that ignores the lock has replaced or written it.
bool dos_lockcurrent(const DosFileLock& lock, const std::string& path);
// Lets the lock go; nothing when none is held.
void dos_unlock(DosFileLock* lock);
