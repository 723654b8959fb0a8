// The destination of the running report and its report stream, which the
// screen driver writes with destination flag 0.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int kNoLimit = 63000;   // lines per page or width without a limit

struct OutputTarget {
    char dest;          // P printer, S screen, D disk file, E export file
    uint16_t headers;   // headings, page breaks and control strings
    uint16_t export_;   // export records instead of lines
    char sep;           // field separator of export records
    FILE* outfp;        // the report stream; standard output between reports
    // Page geometry of the running report, adjusted by opendest.
    int pagelines;
    int margin;
    int usewidth;
};

extern OutputTarget target;

// The report stream back to standard output (between reports).
void resettarget();
