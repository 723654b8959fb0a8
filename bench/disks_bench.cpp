// Labels and the volume listing of 32,768 disks, each command as the menu
// runs it, against the file listing of the same disks' files, in one run
// ("ratio" = labels or volume listing time / listing time).
#include <benchmark/benchmark.h>

#include <cstdio>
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
    std::remove(benchpath("FILES.LST").c_str());
    columns = 1;
    withkeys("\r\rDFILES.LST\r\r", [] { filelist(kListing); });
}

// Every disk, no alignment record.
void labels() {
    std::remove(benchpath("LABELS.PRN").c_str());
    withkeys("\rDLABELS.PRN\rYN", printlabels);
}

// By volume name, without comments.
void volumes() {
    std::remove(benchpath("VOLUMES.LST").c_str());
    withkeys("0NDVOLUMES.LST\r\r", [] { vollist(0); });
}

void BM_LabelsVersusListing(benchmark::State& state) {
    setup();
    timepaired(
        state, "labels_ms", [] { return elapsed(labels); }, "listing_ms", [] { return elapsed(listing); });
}
BENCHMARK(BM_LabelsVersusListing)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_VolumeListingVersusListing(benchmark::State& state) {
    setup();
    timepaired(
        state, "volumes_ms", [] { return elapsed(volumes); }, "listing_ms", [] { return elapsed(listing); });
}
BENCHMARK(BM_VolumeListingVersusListing)->UseManualTime()->Unit(benchmark::kMillisecond);

}   // namespace
