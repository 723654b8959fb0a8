// How much the loaded catalogue grows the process, against the size of its
// file: the peak resident size of a process that loads it less that of one
// that loads an empty catalogue with the same limits, divided by the size
// of the file ("growth"; goal: at most 1.3). Measured for the largest
// catalogue and for 65,000 files with a 30-character comment on every
// third.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchdrive.h"
#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "catalogues.h"
#include "dos/conout.h"
#include "dos/drives.h"
#include "dos/keyboard.h"
#include "dos/memory.h"
#include "dos/terminal.h"
#include "paired.h"
#include "resident.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

mkcat::Catalogue commented() {
    mkcat::Catalogue cat;
    for (uint16_t d = 0; d < 650; ++d) cat.disks.push_back(benchdisk("DISK" + std::to_string(d)));
    for (uint32_t i = 0; i < 65000; ++i) {
        mkcat::File f;
        f.name = "FILE" + std::to_string(i % 10000);
        f.ext = "COM";
        f.size = 1000 + i * 13 % 90000;
        f.disk = static_cast<uint16_t>(i / 100);
        if (i % 3 == 0) f.comment.text = "A comment of thirty characters";
        cat.files.push_back(f);
    }
    return cat;
}

mkcat::Catalogue empty() { return mkcat::Catalogue{}; }

// The peak resident size of this process so far, in KiB: that of its
// memory since it was started, whatever the process that started it held.
long peakresident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    std::abort();
}

// Peak resident bytes of a process that loads C:\name with the limits of
// the catalogue loaded now.
long residentbytes(const std::string& name) {
    std::string folder = std::filesystem::path(benchpath(name)).parent_path();
    std::string limits[] = {std::to_string(conf.maxnf), std::to_string(conf.maxnv), std::to_string(conf.maxns)};
    runprogram({"/proc/self/exe", kLoadResident, folder, "C:\\" + name, limits[0], limits[1], limits[2]},
               "RESIDENT.TXT");
    return std::atol(benchbytes("RESIDENT.TXT").c_str()) * 1024;
}

void growth(benchmark::State& state, const char* what, const char* name, mkcat::Catalogue (*make)()) {
    size_t bytes = usecatalogue(name, make);
    writecatalogue("EMPTY.DIR", empty);
    double total = 0;
    for (auto _ : state) total += static_cast<double>(residentbytes(name) - residentbytes("EMPTY.DIR"));
    state.counters["growth"] = total / static_cast<double>(state.iterations()) / static_cast<double>(bytes);
    state.counters["file_KB"] = static_cast<double>(bytes) / 1024;
    recordgoal({what, 1.3}, state.counters["growth"]);
}

void BM_GrowthOfLargest(benchmark::State& state) {
    growth(state, "growth / file, largest catalogue", "LARGEST.DIR", largestcatalogue);
}
BENCHMARK(BM_GrowthOfLargest)->Iterations(kRuns);

void BM_GrowthOfCommented(benchmark::State& state) {
    growth(state, "growth / file, commented catalogue", "COMMENTED.DIR", commented);
}
BENCHMARK(BM_GrowthOfCommented)->Iterations(kRuns);

}   // namespace

int loadresident(int argc, char** argv) {
    if (argc != 7) return 2;
    setenv("TALBRICK_DRIVES", (std::string("C=") + argv[2]).c_str(), 1);
    dos_resetdrives();
    conout_capture(true);
    term_discard_output(true);
    kbd_queue_only(true);
    core_setbudget(uint64_t{1} << 31);
    conf.maxnf = static_cast<uint16_t>(std::atoi(argv[4]));
    conf.maxnv = static_cast<uint16_t>(std::atoi(argv[5]));
    conf.maxns = static_cast<uint16_t>(std::atoi(argv[6]));
    if (alloccat() != 0) return 1;
    dbname = core_strdup(argv[3]);
    dbname_given = 1;
    getktz();
    if (catalogue.loaded != 1) return 1;
    std::printf("%ld\n", peakresident());
    return 0;
}
