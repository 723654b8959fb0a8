// Line input on arbitrary keys: the first byte chooses the capacity and
// upper-casing of getname, or a number or a Y/N answer, the rest is typed
// (through the key decoder, as a terminal sends it). A line must come back
// within its capacity, never empty, with no control character and upper
// case when asked; nothing of the core budget may stay taken.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/getname.h"
#include "console/input.h"
#include "dos/memory.h"
#include "harness.h"
#include "state/categories.h"
#include "state/configuration.h"

namespace {

[[noreturn]] void fail(const char* what, const char* line) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, line);
    std::abort();
}

void expect_sound_line(const char* line, int capacity, bool upper) {
    size_t length = strnlen(line, static_cast<size_t>(capacity));
    if (length == 0 || length >= static_cast<size_t>(capacity)) fail("length outside the capacity", line);
    for (size_t i = 0; i < length; ++i) {
        auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7f) fail("a control character", line);
        if (upper && c >= 'a' && c <= 'z') fail("lower case", line);
    }
    if (aborted != 0) fail("a line and aborted", line);
}

void readline(int capacity, bool upper) {
    CoreStr line = getname(capacity, upper ? 1 : 0);
    if (line) expect_sound_line(line.get(), capacity, upper);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzz_folder();
        initcats();
        std::strcpy(conf.catstr[11], "A category of 22 chars");   // L
        return true;
    }();
    if (!ready || size == 0) return 0;
    kbd_queue_only(true);
    kbd_push(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    uint32_t before = coreleft();
    int capacity = 1 + (data[0] & 0x3f) + (data[0] & 0x40 ? 40 : 0);
    try {
        switch (data[0] >> 6 & 3) {
            case 0: readline(capacity, false); break;
            case 1: readline(capacity, true); break;
            case 2: getnumber(static_cast<int32_t>(capacity) - 20); break;
            default:
                if (int answer = yesno(capacity % 3); answer != 0 && answer != 1) std::abort();
        }
    } catch (const InputEnded&) {
    }
    conout_captured();
    if (coreleft() != before) std::abort();
    return 0;
}
