// The file listing on the largest catalogue (65,534 files), in one run:
//  - a 4-column listing to a disk file against `pr -4 -l` laying out the
//    same entry lines ("ratio" = listing time / pr time; goal: at most 1);
//  - the backups check of a disk that holds nearly every file, whose copies
//    elsewhere all sort last, against a listing of the same sorted files
//    ("ratio" = check time / listing time; goal: at most 2).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalogue/catalogue.h"
#include "config/defaults.h"
#include "dos/conout.h"
#include "dos/files.h"
#include "dos/keyboard.h"
#include "dos/memory.h"
#include "dos/terminal.h"
#include "paired.h"
#include "reports/backups.h"
#include "reports/listing.h"
#include "reports/pageimage.h"
#include "select/compare.h"
#include "select/criteria.h"
#include "select/qsort.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

constexpr uint16_t kFiles = 65534, kDisks = 100, kOtherFiles = 534;

// Files in catalogue order disk by disk; every fourth with a comment. The
// last kOtherFiles lie on the other disks and have names that sort last.
void fill_catalogue() {
    for (uint16_t d = 0; d < kDisks; ++d) std::snprintf(catalogue.disks[d].volume, 12, "DISK%-7u", d);
    catalogue.dirnames[0] = core_strdup("\\").release();
    for (uint32_t i = 0; i < kFiles; ++i) {
        FileRecord& f = catalogue.files[i];
        bool other = i >= kFiles - kOtherFiles;
        std::snprintf(f.name, sizeof f.name, "%c%07u", other ? 'Z' : 'F', i);
        std::snprintf(f.ext, sizeof f.ext, "COM");
        f.size = 1000 + i * 13 % 90000;
        f.date = static_cast<uint16_t>(0x1021 + i % 300);
        f.time = static_cast<uint16_t>(i * 37);
        f.disk = other ? static_cast<uint16_t>(1 + i % (kDisks - 1)) : 0;
        if (i % 4 == 0) f.comment = core_strdup("A comment about this file").release();
    }
    catalogue.nv = kDisks;
    catalogue.ns = 1;
    catalogue.nf = kFiles;
}

void select_all() {
    for (uint16_t i = 0; i < kFiles; ++i) catalogue.worklist[i] = i;
    nselected = kFiles;
    sortkeys[0] = {0, 1};
}

// A report from the output step on, into a disk file.
void run(int kind, unsigned n, const std::string& keys) {
    columns = static_cast<uint16_t>(n);
    kbd_push(keys);
    if (preparepage(kind) != 0) std::abort();
    printlisting(kind);
    pagefree();
    conout_captured();
}

struct Setup {
    std::string dir;

    Setup() {
        char pattern[] = "/tmp/talbrick-bench-XXXXXX";
        dir = mkdtemp(pattern);
        setenv("TALBRICK_DRIVES", ("C=" + dir).c_str(), 1);
        dos_resetdrives();
        conout_capture(true);
        term_discard_output(true);
        kbd_queue_only(true);
        core_setbudget(uint64_t{1} << 31);
        defconf();
        conf.maxnf = kFiles;
        conf.maxnv = kDisks;
        conf.maxns = 1;
        if (alloccat() != 0) std::abort();
        fill_catalogue();
        conf.prwidth = 132;
        conf.prlines = 60;
        conf.prtime = conf.prvol = conf.prdir = conf.prcategory = 0;
        writelines();
    }
    ~Setup() { std::filesystem::remove_all(dir); }

    std::string host(const char* name) const { return dir + "/" + name; }

    // The entry lines of the 4-column listing, one a line, for pr.
    void writelines() {
        select_all();
        std::remove(host("LINES.TXT").c_str());
        run(kListing, 1, "dLINES.TXT\rn");
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void listing4() {
    std::remove(setup().host("OUT.LST").c_str());
    run(kListing, 4, "dOUT.LST\r\r");
}

void pr4() {
    std::string command = "pr -4 -l 60 -w 132 '" + setup().host("LINES.TXT") + "' > '" + setup().host("PR.OUT") + "'";
    if (std::system(command.c_str()) != 0) std::abort();
}

void BM_FourColumnsVersusPr(benchmark::State& state) {
    setup();
    select_all();
    timepaired(state, "listing_ms", [] { return elapsed(listing4); }, "pr_ms", [] { return elapsed(pr4); });
}
BENCHMARK(BM_FourColumnsVersusPr)->UseManualTime()->Unit(benchmark::kMillisecond);

void backups() {
    std::remove(setup().host("OUT.LST").c_str());
    sortkeys[0].key = 0;
    run(kBackups, 2, "dOUT.LST\r\r");
}

void samelisting() {
    std::remove(setup().host("OUT.LST").c_str());
    sortkeys[0].key = 0;
    run(kListing, 2, "dOUT.LST\r\r");
}

void BM_BackupsCheckVersusListing(benchmark::State& state) {
    setup();
    select_all();
    checkdisk = 0;
    presetbackupkeys();
    qsort(catalogue.worklist, nselected, comparefiles);
    timepaired(state, "check_ms", [] { return elapsed(backups); }, "listing_ms", [] { return elapsed(samelisting); });
}
BENCHMARK(BM_BackupsCheckVersusListing)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
