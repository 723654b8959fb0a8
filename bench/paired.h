// Benchmarks that time the program's routine against a yardstick in the
// same run, so that their ratio holds on any machine, and the goals they
// are held to, shown in one table after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

// What a benchmark promises: its figure (a ratio, a growth) at most `most`.
struct Goal {
    const char* what;
    double most;
};
// A figure shown in the table for comparison only.
constexpr double kNoGoal = -1;

// The figure a benchmark measured against its goal, for the table.
void recordgoal(const Goal& goal, double figure);
// The table of every goal recorded: the figure, the goal and whether it
// holds.
void printgoals();

// The middle one of the values (the mean of the two middle ones).
double median(std::vector<double> values);

// The seconds that f() takes.
template <class F>
double elapsed(F f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs ours() and theirs() (each returns the seconds it measured) once per
// iteration; ours is the benchmark's time. Reports the median of each in
// milliseconds under its name, and "ratio" = median ours / median theirs,
// which is recorded against the goal.
template <class Ours, class Theirs>
void timepaired(benchmark::State& state, const Goal& goal, const char* ours_name, Ours ours, const char* theirs_name,
                Theirs theirs) {
    std::vector<double> ours_times, theirs_times;
    for (auto _ : state) {
        ours_times.push_back(ours());
        theirs_times.push_back(theirs());
        state.SetIterationTime(ours_times.back());
    }
    double o = median(ours_times), t = median(theirs_times);
    state.counters[ours_name] = o * 1e3;
    state.counters[theirs_name] = t * 1e3;
    state.counters["ratio"] = o / t;
    recordgoal(goal, o / t);
}

// Runs of each paired benchmark: the median of five.
constexpr int kRuns = 5;
