// One entry point for every benchmark under bench/, and for the process
// that the memory benchmark starts. After the run, the table of goals.
#include <benchmark/benchmark.h>

#include <cstring>

#include "paired.h"
#include "resident.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kLoadResident) == 0) return loadresident(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printgoals();
    return 0;
}
