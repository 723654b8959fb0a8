// The disk image reader of mkcat index on arbitrary image bytes: an error
// or a medium, never a read outside the image.
#include <cstdint>
#include <string_view>

#include "mkcat/indexer/image.h"
#include "mkcat/language/description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        mkcat::readimage(mkcat::memoryview(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const mkcat::Error&) {
    }
    return 0;
}
