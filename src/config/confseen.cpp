#include "config/confseen.h"

#include <string>

#include "dos/filelock.h"
#include "dos/resolve.h"

namespace {

struct Seen {
    std::string path;   // host path; empty: none noted
    DosFileStamp stamp;
};

Seen seen;

}   // namespace

void confseen_note(const char* name) {
    seen.path = dos_hostpath(name);
    seen.stamp = dos_filestamp(seen.path);
}

bool confseen_changed(const char* name) {
    std::string path = dos_hostpath(name);
    if (path.empty() || path != seen.path || !seen.stamp.present) return false;
    DosFileStamp now = dos_filestamp(path);
    return now.present && !dos_samestamp(now, seen.stamp);
}

void resetconfseen() { seen = Seen{}; }
