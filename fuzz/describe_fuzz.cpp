// mkcat describe on arbitrary database bytes: the description of a file the
// loader reads whole is written back to the same bytes, unless its texts
// hold what the language writes as the program reads it; every description
// written back loads to the same catalogue with the same messages.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mkcat/language/decode.h"
#include "mkcat/language/describe.h"
#include "testsupport/loadsummary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    mkcat::Decoded d;
    std::string text;
    try {
        d = mkcat::decode(file);
        text = mkcat::describe(d.cat);
    } catch (const mkcat::Error&) {
        return 0;   // no MARVOLAN database, or one the language cannot say
    }
    std::string again = mkcat::write(mkcat::parse(text));
    if (loadsummary(again) != loadsummary(file)) std::abort();
    if (d.whole && d.texts_as_stored && again != file.substr(0, file.size() - d.trailing)) std::abort();
    return 0;
}
