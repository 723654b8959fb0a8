// The printer profile reader on arbitrary file contents.
#include <string>

#include "dos/keyboard.h"
#include "harness.h"
#include "reports/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_prepare("KTZPRINT.DEF", data, size);
    // Enter takes the default name; the blanks answer any message.
    kbd_queue_only(true);
    kbd_push("\r" + std::string(16, ' '));
    resetprofile();
    try {
        getprinter();
    } catch (const InputEnded&) {
    }
    return 0;
}
