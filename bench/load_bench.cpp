// Loading the largest catalogue (65,534 files) against a plain read of the
// same bytes, in the same run. The "ratio" counter is load time / read
// time; goal: at most 2.5.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchdrive.h"
#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "catalogues.h"
#include "dos/conout.h"
#include "dos/memory.h"
#include "paired.h"
#include "state/state.h"

namespace {

const char kName[] = "LARGEST.DIR";

void loadonce() {
    dbname = core_strdup("C:\\LARGEST.DIR");
    dbname_given = 1;
    getktz();
    conout_captured();
    if (catalogue.nf != 65534) std::abort();
}

void plainread() {
    static char block[2048];
    FILE* fp = std::fopen(benchpath(kName).c_str(), "rb");
    size_t total = 0, n;
    while ((n = std::fread(block, 1, sizeof block, fp)) > 0) total += n;
    std::fclose(fp);
    benchmark::DoNotOptimize(total);
}

void BM_LoadLargestVersusPlainRead(benchmark::State& state) {
    size_t bytes = usecatalogue(kName, largestcatalogue);
    timepaired(
        state, {"load of the largest catalogue / read", 2.5}, "load_ms", [] { return elapsed(loadonce); }, "read_ms",
        [] { return elapsed(plainread); });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_LoadLargestVersusPlainRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}   // namespace
