// The reports on arbitrary database contents: the loader, then a listing,
// labels, covers and the volume listing (with comments, and exported), each
// to a disk file, so that a damaged catalogue that loads is fuzzed through
// every report.
#include <filesystem>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/defaults.h"
#include "harness.h"
#include "loadinput.h"
#include "reports/filelist.h"
#include "reports/labels.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "reports/vollist.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"

namespace {

// Runs a report with the keys of its dialogs and blanks for any message;
// the keys running out ends it.
void report(const std::string& keys, void (*run)()) {
    kbd_queue_only(true);
    kbd_push(keys + std::string(16, ' '));
    try {
        run();
    } catch (const InputEnded&) {
    }
    pagefree();
}

// The settings of a run, the tables of the default limits and the example
// printer profile, once.
bool prepare() {
    const std::string& folder = fuzz_folder();
    defconf();
    conf.maxnf = 3000;
    conf.maxnv = 300;
    conf.maxns = 600;
    std::filesystem::copy_file(TALBRICK_SOURCE_DIR "/examples/KTZPRINT.DEF", folder + "/KTZPRINT.DEF",
                               std::filesystem::copy_options::overwrite_existing);
    stamp = {1988, 6, 5, 14, 5};
    return alloccat() == 0;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = prepare();
    if (!ready) return 0;
    fuzz_load(data, size);
    if (catalogue.loaded == 0) return 0;
    for (const char* name : {"LIST.PRN", "LABELS.PRN", "COVERS.PRN", "VOLUMES.PRN", "VOLUMES.EXP"}) {
        std::filesystem::remove(fuzz_folder() + "/" + name);
    }
    resetsortkeys();
    vlsort = '0';
    report("\r", [] { getprinter(); });
    if (profile.loaded == 0) return 0;
    // In two columns, each where the menu offers it.
    columns = 2;
    if (catalogue.nf != 0) report("\r\rdLIST.PRN\r\r", [] { filelist(kListing); });
    report("\rDCOVERS.PRN\rYY\r", [] { filelist(kCovers); });
    if (catalogue.nv == 0) return 0;
    report("\rDLABELS.PRN\rYYN", [] { printlabels(); });
    report("1ydVOLUMES.PRN\r\r", [] { vollist(0); });   // by free space, with comments
    report("2ye,VOLUMES.EXP\r", [] { vollist(0); });    // by date, exported
    return 0;
}
