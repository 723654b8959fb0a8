// Fuzzing the readers: each input becomes a file on drive C, read by the
// program's own reader with the screen output collected and discarded.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dos/conout.h"
#include "dos/drives.h"
#include "dos/hooks.h"
#include "dos/keyboard.h"
#include "dos/memory.h"
#include "dos/terminal.h"

struct InputEnded {};

// Maps drive C to a fresh folder and silences the console, once. The
// folder goes when the fuzzing ends.
inline const std::string& fuzz_folder() {
    static char pattern[] = "/tmp/talbrick-fuzz-XXXXXX";
    static const std::string folder = [] {
        std::string dir = mkdtemp(pattern);
        // The pattern, now the folder name, outlives `folder`, which static
        // destruction releases before this runs.
        std::atexit([] { std::filesystem::remove_all(pattern); });
        setenv("TALBRICK_DRIVES", ("C=" + dir).c_str(), 1);
        dos_resetdrives();
        term_discard_output(true);
        conout_capture(true);
        kbd_queue_only(true);
        dos_setinputend([] { throw InputEnded{}; });
        core_setbudget(uint64_t{1} << 28);
        return dir;
    }();
    return folder;
}

// Writes the input as `name` in the folder of drive C and queues enough
// keys for every "hit any key" the reader may show.
inline void fuzz_prepare(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream(fuzz_folder() + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    kbd_queue_only(true);
    kbd_push(std::string(16, ' '));
    conout_captured();
}
