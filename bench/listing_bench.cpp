// The file listing on the largest catalogue (65,534 files), in one run:
//  - a 4-column listing to a disk file against `pr -4 -l` laying out the
//    same entry lines: the lines of a one-column listing as wide as the
//    columns, less what pr takes to start on an empty file ("ratio" =
//    listing time / pr time; goal: at most 1);
//  - the backups check of a disk that holds nearly every file, whose copies
//    elsewhere all sort last, against a listing of the same files with the
//    same sort, each from the selection in catalogue order as the command
//    sorts it ("ratio" = check time / listing time; goal: at most 2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchdrive.h"
#include "catalogue/catalogue.h"
#include "catalogues.h"
#include "paired.h"
#include "reports/backups.h"
#include "reports/filelist.h"
#include "select/criteria.h"
#include "select/sortfiles.h"
#include "select/sortkeys.h"
#include "state/configuration.h"

namespace {

constexpr uint16_t kFiles = 65534, kDisks = 100, kOtherFiles = 534;

// Files in catalogue order disk by disk; every fourth with a comment. The
// last kOtherFiles lie on the other disks and have names that sort last.
mkcat::Catalogue onebigdisk() {
    mkcat::Catalogue cat;
    for (uint16_t d = 0; d < kDisks; ++d) cat.disks.push_back(benchdisk("DISK" + std::to_string(d)));
    for (uint32_t i = 0; i < kFiles; ++i) {
        bool other = i >= kFiles - kOtherFiles;
        char name[16];
        std::snprintf(name, sizeof name, "%c%07u", other ? 'Z' : 'F', i);
        mkcat::File f;
        f.name = name;
        f.ext = "COM";
        f.size = 1000 + i * 13 % 90000;
        f.date = static_cast<uint16_t>(0x1021 + i % 300);
        f.time = static_cast<uint16_t>(i * 37);
        f.disk = other ? static_cast<uint16_t>(1 + i % (kDisks - 1)) : 0;
        if (i % 4 == 0) f.comment.text = "A comment about this file";
        cat.files.push_back(f);
    }
    return cat;
}

void setup() {
    usecatalogue("ONEBIG.DIR", onebigdisk);
    conf.prwidth = 132;
    conf.prlines = 60;
    conf.lmargin = 0;
    conf.prsize = conf.prdate = conf.prcomment = conf.oneline = 1;
    conf.prtime = conf.prvol = conf.prdir = conf.prcategory = conf.truncate = 0;
    selectall();
}

void listing4() { printreport(kListing, 4, "dOUT.LST\rY\r"); }

void pr4(const char* input) { runprogram({"pr", "-4", "-l", "60", "-w", "132", benchpath(input)}, "PR.OUT"); }

// pr's own layout work: its time on the lines less its time to start.
double prlayout() {
    double start = elapsed([] { pr4("EMPTY.TXT"); });
    return elapsed([] { pr4("LINES.TXT"); }) - start;
}

void BM_FourColumnsVersusPr(benchmark::State& state) {
    setup();
    // The entry lines of the 4-column listing, one a line, as its columns
    // hold them (31 characters), for pr.
    std::remove(benchpath("LINES.TXT").c_str());
    conf.prwidth = 31;
    printreport(kListing, 1, "dLINES.TXT\rn");
    conf.prwidth = 132;
    std::fclose(std::fopen(benchpath("EMPTY.TXT").c_str(), "w"));
    timepaired(
        state, {"4-column listing / pr -4 of its lines", 1}, "listing_ms",
        [] { return overwritetime("OUT.LST", listing4); }, "pr_ms", prlayout);
}
BENCHMARK(BM_FourColumnsVersusPr)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// The selection in catalogue order, sorted as the backups check sorts it,
// then the output step of `kind` on it.
void sortedreport(int kind) {
    selectall();
    presetbackupkeys();
    if (sortfiles(1) != 0) std::abort();
    sortkeys[0].key = 0;
    printreport(kind, 2, "dOUT.LST\rY\r");
}

void BM_BackupsCheckVersusListing(benchmark::State& state) {
    setup();
    checkdisk = 0;
    timepaired(
        state, {"backups check / listing, both sorted", 2}, "check_ms",
        [] { return overwritetime("OUT.LST", [] { sortedreport(kBackups); }); }, "listing_ms",
        [] { return overwritetime("OUT.LST", [] { sortedreport(kListing); }); });
}
BENCHMARK(BM_BackupsCheckVersusListing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}   // namespace
