// The CD image reader of mkcat index on arbitrary bytes: the volume
// descriptors, the tree the library lists and the archives on the CD read
// as ranges of the image; an error or a medium, never a read outside the
// input and never an allocation that grows with a size the image claims.
#include <cstdint>
#include <string_view>

#include "mkcat/indexer/iso.h"
#include "mkcat/indexer/view.h"
#include "mkcat/language/description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        mkcat::readiso(mkcat::memoryview(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const mkcat::Error&) {
    }
    return 0;
}
