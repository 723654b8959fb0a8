// The goals of the benchmarks and their table.
#include "paired.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// One row of the table of goals. The goal's text is kept as a pointer, so it must live until
// printgoals runs; string literals do.
struct Outcome {
    Goal goal;
    double figure;
};

std::vector<Outcome>& outcomes() {
    static std::vector<Outcome> all;
    return all;
}

}   // namespace

void recordgoal(const Goal& goal, double figure) {
    for (Outcome& o : outcomes()) {
        // Compares the text, not the pointer: a benchmark that runs again replaces its figure and
        // keeps its row.
        if (std::string(o.goal.what) == goal.what) {
            o.figure = figure;
            return;
        }
    }
    outcomes().push_back({goal, figure});
}

void printgoals() {
    if (outcomes().empty()) return;
    std::printf("\n%-58s %8s %8s  %s\n", "Goal", "measured", "at most", "holds");
    for (const Outcome& o : outcomes()) {
        if (o.goal.most == kNoGoal) {
            std::printf("%-58s %8.2f %8s\n", o.goal.what, o.figure, "-");
        } else {
            std::printf("%-58s %8.2f %8.2f  %s\n", o.goal.what, o.figure, o.goal.most,
                        o.figure <= o.goal.most ? "yes" : "NO");
        }
    }
}

// Sorts its own copy, so the caller's order stays. {5, 1, 3} gives 3 and {1, 2, 4, 9} gives 3; no
// values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
