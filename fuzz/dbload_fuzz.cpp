// The database loader on arbitrary file contents, with the tables of the
// default limits, so that a catalogue of real size loads.
#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "harness.h"
#include "loadinput.h"
#include "state/configuration.h"
#include "state/state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool tables = [] {
        fuzz_folder();
        conf.maxnf = 3000;
        conf.maxnv = 300;
        conf.maxns = 600;
        return alloccat() == 0;
    }();
    if (!tables) return 0;
    fuzz_load(data, size);
    return 0;
}
