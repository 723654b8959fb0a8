// One entry point for every benchmark under bench/.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
