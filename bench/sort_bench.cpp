// Sorting the largest selection (65,534 files) by disk name, subdirectory
// and file name with the program's qsort against std::sort with the same
// comparison, in the same run. The "ratio" counter is qsort time / std::sort
// time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "catalogue/catalogue.h"
#include "dos/memory.h"
#include "paired.h"
#include "select/compare.h"
#include "select/qsort.h"
#include "select/sortkeys.h"
#include "state/configuration.h"

namespace {

constexpr uint16_t kFiles = 65534, kDisks = 1000, kDirs = 3000;

void fill_file(FileRecord& f, std::mt19937& rng, uint16_t disk, uint16_t dir) {
    std::snprintf(f.name, sizeof f.name, "F%05u", static_cast<unsigned>(rng() % 20000));
    std::snprintf(f.ext, sizeof f.ext, "%s", rng() % 7 == 0 ? "ARC" : "COM");
    f.size = rng() % 100000;
    f.disk = disk;
    f.dir = dir;
}

// Disks named in no particular order, each with three subdirectories, the
// files in catalogue order disk by disk as the indexing program writes them.
void fill_catalogue() {
    std::mt19937 rng(7);
    std::vector<unsigned> names(kDisks);
    for (unsigned d = 0; d < kDisks; ++d) names[d] = d;
    std::shuffle(names.begin(), names.end(), rng);
    for (uint16_t d = 0; d < kDisks; ++d) std::snprintf(catalogue.disks[d].volume, 12, "DISK%-7u", names[d]);
    for (uint16_t s = 1; s < kDirs; ++s) {
        char name[16];
        std::snprintf(name, sizeof name, "\\SUB%u", static_cast<unsigned>(rng() % 40));
        catalogue.dirnames[s] = core_strdup(name).release();
    }
    for (uint32_t i = 0; i < kFiles; ++i) {
        uint16_t disk = static_cast<uint16_t>(i * kDisks / kFiles);
        fill_file(catalogue.files[i], rng, disk, static_cast<uint16_t>(disk * 3 + rng() % 3));
    }
    catalogue.nv = kDisks;
    catalogue.ns = kDirs;
    catalogue.nf = kFiles;
}

struct Setup {
    std::vector<uint16_t> input;

    Setup() {
        core_setbudget(uint64_t{1} << 31);
        conf.maxnf = kFiles;
        conf.maxnv = kDisks;
        conf.maxns = kDirs;
        if (alloccat() != 0) std::abort();
        fill_catalogue();
        sortkeys[0] = {kKeyDisk, 1};
        sortkeys[1] = {kKeySubdir, 1};
        sortkeys[2] = {kKeyName, 1};
        nsortkeys = 3;
        for (uint16_t i = 0; i < kFiles; ++i) input.push_back(i);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void ordered_or_abort(const std::vector<uint16_t>& t) {
    for (size_t k = 1; k < t.size(); ++k) {
        if (comparefiles(&t[k - 1], &t[k]) > 0) std::abort();
    }
}

double seconds_of(void (*sort)(std::vector<uint16_t>&)) {
    std::vector<uint16_t> table = setup().input;
    double s = elapsed([&] { sort(table); });
    ordered_or_abort(table);
    return s;
}

void programsort(std::vector<uint16_t>& t) { qsort(t.data(), static_cast<uint16_t>(t.size()), comparefiles); }

void librarysort(std::vector<uint16_t>& t) {
    std::sort(t.begin(), t.end(), [](uint16_t a, uint16_t b) { return comparefiles(&a, &b) < 0; });
}

void BM_QsortVersusStdSort(benchmark::State& state) {
    setup();
    timepaired(state, "qsort_ms", [] { return seconds_of(programsort); }, "std_sort_ms", [] { return seconds_of(librarysort); });
}
BENCHMARK(BM_QsortVersusStdSort)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
