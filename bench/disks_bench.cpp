// Labels, the volume listing and its export of 32,768 disks, each command
// as the menu runs it, in one run: labels and the volume listing against
// the file listing of the same disks' files ("ratio" = labels or volume
// listing time / listing time), the export against writing its bytes
// ("ratio" = export time / write time; goal: at most 4).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchdrive.h"
#include "catalogues.h"
#include "paired.h"
#include "reports/filelist.h"
#include "reports/labels.h"
#include "reports/vollist.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

// A file on each disk; the disk names sort in catalogue order.
mkcat::Catalogue diskshelf() {
    mkcat::Catalogue cat;
    for (uint32_t d = 0; d < 32768; ++d) {
        char volume[12];
        std::snprintf(volume, sizeof volume, "SHELF%05u", d);
        cat.disks.push_back(benchdisk(volume, 362496, 1024u * (d % 300)));
        mkcat::File f;
        f.name = "DISK" + std::to_string(d % 1000);
        f.ext = "TXT";
        f.size = 100 + d;
        f.disk = static_cast<uint16_t>(d);
        cat.files.push_back(f);
    }
    return cat;
}

void setup() {
    usecatalogue("SHELF.DIR", diskshelf);
    useprofile();
    conf.prwidth = 80;
    conf.prlines = 60;
    conf.lmargin = 0;
    conf.prsize = conf.prdate = conf.prcomment = conf.oneline = 1;
    conf.prtime = conf.prvol = conf.prdir = conf.prcategory = conf.truncate = conf.dupflag = 0;
}

// Every file, in catalogue order, in one column.
void listing() {
    columns = 1;
    withkeys("\r\rDFILES.LST\rY\r", [] { filelist(kListing); });
}

// Every disk, no alignment record.
void labels() { withkeys("\rDLABELS.PRN\rYYN", printlabels); }

// By volume name, without comments.
void volumes() {
    withkeys("0NDVOLUMES.LST\rY\r", [] { vollist(0); });
}

// By volume name, with comments, comma-separated.
void exported() {
    withkeys("0YE,VOLUMES.EXP\rY", [] { vollist(0); });
}

std::string written;   // the bytes of the export

void samebytes() {
    FILE* fp = std::fopen(benchpath("SAME.EXP").c_str(), "wb");
    if (fp == nullptr || std::fwrite(written.data(), 1, written.size(), fp) != written.size()) std::abort();
    std::fclose(fp);
}

void BM_LabelsVersusListing(benchmark::State& state) {
    setup();
    timepaired(
        state, {"labels / listing of their files", kNoGoal}, "labels_ms",
        [] { return overwritetime("LABELS.PRN", labels); }, "listing_ms",
        [] { return overwritetime("FILES.LST", listing); });
}
BENCHMARK(BM_LabelsVersusListing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_VolumeListingVersusListing(benchmark::State& state) {
    setup();
    timepaired(
        state, {"volume listing / listing of the files", kNoGoal}, "volumes_ms",
        [] { return overwritetime("VOLUMES.LST", volumes); }, "listing_ms",
        [] { return overwritetime("FILES.LST", listing); });
}
BENCHMARK(BM_VolumeListingVersusListing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_ExportVersusWrite(benchmark::State& state) {
    setup();
    overwritetime("VOLUMES.EXP", exported);
    written = benchbytes("VOLUMES.EXP");
    timepaired(
        state, {"export of 32,768 disks / write", 4}, "export_ms",
        [] { return overwritetime("VOLUMES.EXP", exported); }, "write_ms",
        [] { return overwritetime("SAME.EXP", samebytes); });
    state.counters["MB"] = static_cast<double>(written.size()) / 1e6;
}
BENCHMARK(BM_ExportVersusWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}   // namespace
