// mkcat update and remove: the catalogue read whole, every disk named found
// before anything changes, one line per disk on standard error, and the
// file replaced only if no other command changed it meanwhile.
#include "mkcat/command/changecmd.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "mkcat/command/catalogfile.h"
#include "mkcat/command/diskchoice.h"
#include "mkcat/command/indexcmd.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/replacedisk.h"
#include "mkcat/indexer/updatedisk.h"

namespace mkcat {

namespace {

struct Words {
    std::string database;
    std::optional<std::string> disk;   // --disk N
    std::vector<std::string> names;    // sources or volumes
};

// False on a usage fault: no database, --disk without its number or twice.
bool words(const std::vector<std::string>& args, Words& w) {
    std::vector<std::string> plain;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--disk") {
            plain.push_back(args[i]);
        } else if (i + 1 == args.size() || w.disk) {
            return false;
        } else {
            w.disk = args[++i];
        }
    }
    if (plain.empty()) return false;
    w.database = plain[0];
    w.names.assign(plain.begin() + 1, plain.end());
    return true;
}

int run(const Words& w, const std::function<void(Changing&)>& change) {
    try {
        usehostpaths();
        Changing c = readforchange(w.database);
        change(c);
        writechange(c);
    } catch (const Error& e) {
        std::fprintf(stderr, "mkcat: %s: %s\n", w.database.c_str(), e.what());
        return 1;
    }
    return 0;
}

void update(Changing& c, const Words& w) {
    uint16_t date = today();
    for (const std::string& source : w.names) {
        Medium m = readmedium(source);
        size_t n = 0;
        try {
            n = w.disk ? diskbynumber(c.cat, *w.disk) : diskbyvolume(c.cat, m.volume);
        } catch (const Error& e) {
            throw Error(source + ": " + e.what() + (w.disk ? "" : " (mkcat add adds a new disk)"));
        }
        UpdateCounts counts;
        try {
            counts = updatedisk(c.cat, n, m, date);
        } catch (const Error& e) {
            throw Error(source + ": " + e.what());
        }
        std::fprintf(stderr, "%s: %s, %zu added, %zu removed, %zu changed\n", source.c_str(),
                     shown(m.volume.substr(0, 11)).c_str(), counts.added, counts.removed, counts.changed);
    }
}

void remove(Changing& c, const Words& w) {
    std::vector<size_t> gone;
    if (w.disk) gone.push_back(diskbynumber(c.cat, *w.disk));
    for (const std::string& volume : w.names) gone.push_back(diskbyvolume(c.cat, volume));
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    for (size_t k = gone.size(); k-- > 0;) {
        const Disk& d = c.cat.disks[gone[k]];
        std::fprintf(stderr, "%s: removed, %s, %s\n", shown(trimmed(d.volume)).c_str(),
                     counted(d.nfiles.value_or(0), "file", "files").c_str(),
                     counted(d.ndirs.value_or(0), "subdirectory", "subdirectories").c_str());
        removedisk(c.cat, gone[k]);
    }
}

}   // namespace

int updatecommand(const std::vector<std::string>& args) {
    Words w;
    if (!words(args, w) || w.names.empty() || (w.disk && w.names.size() != 1)) {
        std::fputs("usage: mkcat update DATABASE SOURCE...\n       mkcat update DATABASE --disk N SOURCE\n", stderr);
        return 2;
    }
    return run(w, [&](Changing& c) { update(c, w); });
}

int removecommand(const std::vector<std::string>& args) {
    Words w;
    if (!words(args, w) || w.names.empty() == !w.disk) {
        std::fputs("usage: mkcat remove DATABASE VOLUME...\n       mkcat remove DATABASE --disk N\n", stderr);
        return 2;
    }
    return run(w, [&](Changing& c) { remove(c, w); });
}

}   // namespace mkcat
