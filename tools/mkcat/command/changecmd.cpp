// mkcat update and remove: the catalogue read whole, every disk named found
// before anything changes, one line per disk on standard error, and the
// file replaced only if no other command changed it meanwhile.
#include "mkcat/command/changecmd.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dos/errline.h"
#include "mkcat/command/catalogfile.h"
#include "mkcat/command/diskchoice.h"
#include "mkcat/command/indexcmd.h"
#include "mkcat/command/indexoptions.h"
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
    // Starts at 1, passing over args[0]. After it, CAT.DIR --disk 2 SRC gives the database
    // CAT.DIR, the disk "2" and the one name SRC, wherever --disk stands.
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

// A change makes the lines that report it, shown once it is written.
using Change = std::function<std::vector<std::string>(Changing&)>;

// The change works on the catalogue in memory, so an Error from any step before writechange()
// leaves the file untouched and reports no disk. The lock lives in `c` and is held until the block
// ends.
int run(const Words& w, const Change& change) {
    try {
        usehostpaths();
        Changing c = readforchange(w.database);
        std::vector<std::string> report = change(c);
        writechange(c);
        for (const std::string& line : report) errline(line);
    } catch (const Error& e) {
        errline("mkcat: " + w.database + ": " + e.what());
        return 1;
    }
    return 0;
}

// Applies the sources in turn to the same catalogue in memory. If the second one fails, the update
// made for the first is dropped too, since run() then never reaches writechange().
std::vector<std::string> update(Changing& c, const Words& w) {
    std::vector<std::string> report;
    // Read once, so that all disks get the same date even when the run passes midnight.
    uint16_t date = today();
    for (const std::string& source : w.names) {
        Medium m = readmedium(source);
        size_t n = 0;
        try {
            // With --disk the number alone picks the entry, and the volume name of the medium
            // plays no part in the choice.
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
        report.push_back(source + ": " + shown(m.volume.substr(0, 11)) + ", " + std::to_string(counts.added) +
                         " added, " + std::to_string(counts.removed) + " removed, " + std::to_string(counts.changed) +
                         " changed");
    }
    return report;
}

// Looks up every disk before removing one, so an unknown volume throws while the catalogue is
// whole and the indices found all refer to the same list.
std::vector<std::string> remove(Changing& c, const Words& w) {
    std::vector<std::string> report;
    std::vector<size_t> gone;
    if (w.disk) gone.push_back(diskbynumber(c.cat, *w.disk));
    for (const std::string& volume : w.names) gone.push_back(diskbyvolume(c.cat, volume));
    std::sort(gone.begin(), gone.end());
    // A volume named twice must be removed once: indices 3, 1, 3 become 1, 3.
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    // Goes from the highest index down, so that a removal does not move the disks still to go.
    // With 1 and 3, removing 1 first would leave index 3 on the disk that was at 4.
    for (size_t k = gone.size(); k-- > 0;) {
        const Disk& d = c.cat.disks[gone[k]];
        // Inserted at the front, so the lines come out in catalogue order although the loop runs
        // backwards.
        report.insert(report.begin(), shown(trimmed(d.volume)) + ": removed, " +
                                          counted(d.nfiles.value_or(0), "file", "files") + ", " +
                                          counted(d.ndirs.value_or(0), "subdirectory", "subdirectories"));
        // Must follow the report line, because `d` refers to the very disk that goes.
        removedisk(c.cat, gone[k]);
    }
    return report;
}

}   // namespace

int updatecommand(std::vector<std::string> args) {
    // Comes before words(), which knows no option but --disk and would take others for the
    // database or a source.
    std::string fault = takeoptions(args, {"--disk"});
    if (!fault.empty()) errline("mkcat: " + fault);
    Words w;
    // One disk number can go with only one source.
    if (!fault.empty() || !words(args, w) || w.names.empty() || (w.disk && w.names.size() != 1)) {
        std::fputs(
            "usage: mkcat update [--codepage N] [--no-comments] DATABASE SOURCE...\n"
            "       mkcat update [--codepage N] [--no-comments] DATABASE --disk N SOURCE\n",
            stderr);
        return 2;
    }
    return run(w, [&](Changing& c) { return update(c, w); });
}

int removecommand(const std::vector<std::string>& args) {
    Words w;
    // Names and --disk exclude each other: the two sides are equal when both are given or neither
    // is, and either case is a usage fault.
    if (!words(args, w) || w.names.empty() == !w.disk) {
        std::fputs("usage: mkcat remove DATABASE VOLUME...\n       mkcat remove DATABASE --disk N\n", stderr);
        return 2;
    }
    return run(w, [&](Changing& c) { return remove(c, w); });
}

}   // namespace mkcat
