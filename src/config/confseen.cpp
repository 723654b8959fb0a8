#include "config/confseen.h"

#include <string>

#include "dos/filelock.h"
#include "dos/hostfile.h"
#include "dos/resolve.h"

namespace {

struct Seen {
    std::string path;   // host path; empty: none noted
    DosFileStamp stamp;
};

Seen seen;

}   // namespace

// Only a regular file is replaced, and only its stamp says what it holds
// (a FIFO's or a device's times change as it is read and written).
void confseen_note(const char* name) {
    seen.path = dos_hostpath(name);
    seen.stamp = dos_filestamp(seen.path);
    if (!host_replaceable(seen.path)) seen = Seen{};
}

bool confseen_changed(const char* name) {
    std::string path = dos_hostpath(name);
    if (path.empty() || path != seen.path || !seen.stamp.present) return false;
    DosFileStamp now = dos_filestamp(path);
    return now.present && !dos_samestamp(now, seen.stamp);
}

void resetconfseen() { seen = Seen{}; }
