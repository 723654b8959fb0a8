// The archive listing of mkcat index on arbitrary bytes, as a ZIP, LZH,
// RAR, 7-Zip or CAB file (the library tells them by their contents):
// members, or a warning that the archive is damaged or encrypted.
#include <cstdint>
#include <string_view>

#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/members.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mkcat::Medium m;
    mkcat::Entry e;
    e.name = "FUZZ";
    e.ext = "ZIP";
    mkcat::addmembers(m, e, mkcat::memoryview(std::string_view(reinterpret_cast<const char*>(data), size)),
                      "\\FUZZ.ZIP");
    return 0;
}
