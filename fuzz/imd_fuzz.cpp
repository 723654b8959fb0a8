// The ImageDisk reader of mkcat index on arbitrary bytes: the tracks
// placed into a raw image that the FAT reader reads, or an error naming
// what is wrong, never a read outside the input.
#include <cstdint>
#include <new>
#include <string_view>

#include "mkcat/indexer/imd.h"
#include "mkcat/language/description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        mkcat::readimd(mkcat::memoryview(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const mkcat::Error&) {
    }
    return 0;
}
