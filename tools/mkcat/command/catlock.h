// The lock of a catalogue that an mkcat command rewrites, held from its
// read to its rename (dos/filelock.h), so that two commands at once never
// lose each other's disks. Every command that rewrites a catalogue takes it
// here. MKCAT_LOCK_WAIT sets how many seconds it waits for another program
// that holds it (default 60).
#pragma once

#include <string>

#include "dos/filelock.h"

namespace mkcat {

struct CatalogueLock {
    // Takes the lock of the catalogue `name`, whose host path is `path`;
    // throws Error when it cannot, or when another program holds it longer
    // than the wait allows. The wait is said on standard error, naming the
    // catalogue; the faults leave the name to the caller.
    CatalogueLock(const std::string& name, const std::string& path);
    ~CatalogueLock();
    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

    // Throws Error when the catalogue is no longer the file that was locked
    // and read: a program that ignores the lock replaced or wrote it.
    void check() const;

    std::string catname, catpath;
    DosFileLock lock;
};

}   // namespace mkcat
