// The input loaded as the catalogue C:\FUZZ.DIR, as the first load at
// start-up takes a database named on the command line.
#pragma once

#include <cstdint>

#include "catalogue/loader.h"
#include "dos/memory.h"
#include "harness.h"
#include "state/configuration.h"
#include "state/state.h"

inline void fuzz_load(const uint8_t* data, size_t size) {
    fuzz_prepare("FUZZ.DIR", data, size);
    dbname = core_strdup("C:\\FUZZ.DIR");
    dbname_given = 1;
    try {
        getktz();
    } catch (const InputEnded&) {
    }
}
