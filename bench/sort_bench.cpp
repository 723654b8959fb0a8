// Sorting the largest selection (65,534 files) by disk name, subdirectory
// and file name with the program's qsort against std::sort with the same
// comparison, in the same run. The "ratio" counter is qsort time / std::sort
// time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "benchdrive.h"
#include "catalogues.h"
#include "paired.h"
#include "select/compare.h"
#include "select/qsort.h"
#include "select/sortkeys.h"

namespace {

constexpr uint16_t kFiles = 65534, kDisks = 1000, kDirs = 3000;

// Disks named in no particular order, each with three subdirectories, the
// files in catalogue order disk by disk as the indexing program writes them.
mkcat::Catalogue shuffled() {
    std::mt19937 rng(7);
    std::vector<unsigned> names(kDisks);
    for (unsigned d = 0; d < kDisks; ++d) names[d] = d;
    std::shuffle(names.begin(), names.end(), rng);
    mkcat::Catalogue cat;
    for (uint16_t d = 0; d < kDisks; ++d) cat.disks.push_back(benchdisk("DISK" + std::to_string(names[d])));
    for (uint16_t s = 1; s < kDirs; ++s) cat.dirs.push_back({0, "\\SUB" + std::to_string(rng() % 40)});
    for (uint32_t i = 0; i < kFiles; ++i) {
        mkcat::File f;
        char name[8];
        std::snprintf(name, sizeof name, "F%05u", static_cast<unsigned>(rng() % 20000));
        f.name = name;
        f.ext = rng() % 7 == 0 ? "ARC" : "COM";
        f.size = static_cast<uint32_t>(rng() % 100000);
        f.disk = static_cast<uint16_t>(i * kDisks / kFiles);
        f.dir = static_cast<uint16_t>(f.disk * 3 + rng() % 3);
        cat.files.push_back(f);
    }
    return cat;
}

// Every file, in catalogue order.
std::vector<uint16_t> catalogueorder() {
    std::vector<uint16_t> input;
    for (uint16_t i = 0; i < kFiles; ++i) input.push_back(i);
    return input;
}

void ordered_or_abort(const std::vector<uint16_t>& t) {
    for (size_t k = 1; k < t.size(); ++k) {
        if (comparefiles(&t[k - 1], &t[k]) > 0) std::abort();
    }
}

double seconds_of(void (*sort)(std::vector<uint16_t>&)) {
    std::vector<uint16_t> table = catalogueorder();
    double s = elapsed([&] { sort(table); });
    ordered_or_abort(table);
    return s;
}

void programsort(std::vector<uint16_t>& t) { qsort(t.data(), static_cast<uint16_t>(t.size()), comparefiles); }

void librarysort(std::vector<uint16_t>& t) {
    std::sort(t.begin(), t.end(), [](uint16_t a, uint16_t b) { return comparefiles(&a, &b) < 0; });
}

void BM_QsortVersusStdSort(benchmark::State& state) {
    usecatalogue("SHUFFLED.DIR", shuffled);
    sortkeys[0] = {kKeyDisk, 1};
    sortkeys[1] = {kKeySubdir, 1};
    sortkeys[2] = {kKeyName, 1};
    nsortkeys = 3;
    timepaired(
        state, {"qsort / std::sort, same comparison", kNoGoal}, "qsort_ms", [] { return seconds_of(programsort); },
        "std_sort_ms", [] { return seconds_of(librarysort); });
}
BENCHMARK(BM_QsortVersusStdSort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}   // namespace
