// Disk covers, the command's sort included, against writing the same bytes
// to a file, in one run ("ratio" = covers time / write time):
//  - one disk with 65,000 files in its root (goal: at most 6);
//  - 32,000 disks of two files (goal: at most 2.5).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchdrive.h"
#include "catalogue/catalogue.h"
#include "catalogues.h"
#include "paired.h"
#include "reports/cover.h"
#include "reports/filelist.h"
#include "select/criteria.h"
#include "select/sortkeys.h"
#include "state/configuration.h"

namespace {

mkcat::Catalogue onerootdisk() {
    mkcat::Catalogue cat;
    cat.disks.push_back(benchdisk("EVERYTHING", 1457664, 2048));
    mkcat::File comment;
    comment.comment.text = "Every file in one root";
    cat.files.push_back(comment);
    for (uint32_t i = 0; i < 65000; ++i) {
        mkcat::File f;
        char name[9];
        std::snprintf(name, sizeof name, "F%05u", i * 7919 % 65000);
        f.name = name;
        f.ext = i % 3 == 0 ? "TXT" : "COM";
        f.size = 1000 + i * 13 % 90000;
        f.date = static_cast<uint16_t>(0x1021 + i % 300);
        cat.files.push_back(f);
    }
    return cat;
}

mkcat::Catalogue manysmalldisks() {
    mkcat::Catalogue cat;
    for (uint16_t d = 0; d < 32000; ++d) {
        cat.disks.push_back(benchdisk("DISK" + std::to_string(d), 362496, 1024));
        for (const char* name : {"README", "SETUP"}) {
            mkcat::File f;
            f.name = name;
            f.ext = "EXE";
            f.size = 1000u + d;
            f.disk = d;
            cat.files.push_back(f);
        }
    }
    return cat;
}

// Every disk's covers in their order: the disk selection (all disks) and
// the sort of the menu's C.
void coverorder() {
    useprofile();
    conf.prsize = conf.prdate = conf.prcomment = conf.oneline = 1;
    conf.prtime = conf.prvol = conf.prdir = conf.prcategory = conf.truncate = conf.dupflag = 0;
    withkeys("\r", [] {
        if (coverfiles() != 0) std::abort();
    });
}

// The covers command: its selection and sort, then its output.
void covers() {
    coverorder();
    nsortkeys = 2;
    printreport(kCovers, 2, "DCOVERS.PRN\rYYY\r");
}

std::string written;   // the bytes of the covers file

void samebytes() {
    FILE* fp = std::fopen(benchpath("SAME.PRN").c_str(), "wb");
    if (fp == nullptr || std::fwrite(written.data(), 1, written.size(), fp) != written.size()) std::abort();
    std::fclose(fp);
}

// The covers of the catalogue against writing their bytes.
void coversversuswrite(benchmark::State& state, const Goal& goal) {
    overwritetime("COVERS.PRN", covers);
    written = benchbytes("COVERS.PRN");
    timepaired(
        state, goal, "covers_ms", [] { return overwritetime("COVERS.PRN", covers); }, "write_ms",
        [] { return overwritetime("SAME.PRN", samebytes); });
    state.counters["MB"] = static_cast<double>(written.size()) / 1e6;
}

void BM_CoversOfOneDiskVersusWrite(benchmark::State& state) {
    usecatalogue("ONEROOT.DIR", onerootdisk);
    coversversuswrite(state, {"covers of one disk of 65,000 files / write", 6});
}
BENCHMARK(BM_CoversOfOneDiskVersusWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_CoversOfManyDisksVersusWrite(benchmark::State& state) {
    usecatalogue("MANY.DIR", manysmalldisks);
    coversversuswrite(state, {"covers of 32,000 disks / write", 2.5});
}
BENCHMARK(BM_CoversOfManyDisksVersusWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}   // namespace
