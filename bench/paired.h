// Benchmarks that time the program's routine against a yardstick in the
// same run, so that their ratio holds on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// The seconds that f() takes.
template <class F>
double elapsed(F f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs ours() and theirs() (each returns the seconds it measured) once per
// iteration; ours is the benchmark's time. Reports the mean of each in
// milliseconds under its name, and "ratio" = ours / theirs.
template <class Ours, class Theirs>
void timepaired(benchmark::State& state, const char* ours_name, Ours ours, const char* theirs_name, Theirs theirs) {
    double ours_total = 0, theirs_total = 0;
    for (auto _ : state) {
        double o = ours();
        double t = theirs();
        state.SetIterationTime(o);
        ours_total += o;
        theirs_total += t;
    }
    double n = static_cast<double>(state.iterations());
    state.counters[ours_name] = ours_total / n * 1e3;
    state.counters[theirs_name] = theirs_total / n * 1e3;
    state.counters["ratio"] = ours_total / theirs_total;
}
