/*
 * Puts all the bytes into a temporary made for the target path and then hands it to a commit
 * function; both public functions share these steps and differ only in the commit.
 */
#include "mkcat/command/wholefile.h"

#include <cerrno>
#include <cstdio>

#include "dos/hostfile.h"
#include "dos/tempfile.h"

namespace mkcat {

namespace {

bool writeby(const std::string& path, const std::string& bytes, int (*commit)(DosTempFile*)) {
    DosTempFile t;
    if (host_tempcreate(path, &t) != 0) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), t.fp) != bytes.size()) {
        // Kept across the discard, which may change errno before the caller reads it.
        int why = errno;
        dos_tempdiscard(&t);
        errno = why;
        return false;
    }
    return commit(&t) == 0;
}

}   // namespace

bool writewhole(const std::string& path, const std::string& bytes) { return writeby(path, bytes, dos_tempcommit); }

bool writenew(const std::string& path, const std::string& bytes) { return writeby(path, bytes, dos_tempcommitnew); }

}   // namespace mkcat
