// The configuration file reader on arbitrary file contents.
#include "config/conffile.h"
#include "config/defaults.h"
#include "harness.h"
#include "names/lists.h"
#include "state/configuration.h"

// Writes each input to C:\FUZZ.CNF, runs getconf on it after resetconf, and frees the exception
// list so that none reaches the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_prepare("FUZZ.CNF", data, size);
    resetconf();
    try {
        getconf("C:\\FUZZ.CNF");
    } catch (const InputEnded&) {
    }
    freelist(conf.exceptlist);
    conf.exceptlist = nullptr;
    return 0;
}
