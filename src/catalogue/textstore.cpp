// Blocks of the catalogue's strings.
#include "catalogue/textstore.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dos/memory.h"

namespace {

constexpr size_t kLargestBlock = 16384;

struct TextBlock {
    char* base;
    size_t size, used;
};

std::vector<TextBlock> blocks;
size_t held = 0;   // bytes of all blocks

// A new block for at least `need` bytes: as large as all the blocks held
// (so the first one just fits), at most kLargestBlock, at most what is
// left of the budget.
bool newblock(size_t need) {
    size_t size = std::max(need, std::min(held, kLargestBlock));
    size = std::min<size_t>(size, coreleft());
    if (size < need) return false;
    char* base = static_cast<char*>(core_alloc(size));
    if (base == nullptr) return false;
    blocks.push_back({base, size, 0});
    held += size;
    return true;
}

}  // namespace

char* textroom(size_t n) {
    if (blocks.empty() || blocks.back().size - blocks.back().used < n) return nullptr;
    return blocks.back().base + blocks.back().used;
}

char* keepinroom(size_t n) {
    TextBlock& b = blocks.back();
    char* text = b.base + b.used;
    b.used += n + 1;
    return text;
}

char* keeptext(const char* text, size_t n) {
    char* room = textroom(n + 1);
    if (room == nullptr) {
        if (!newblock(n + 1)) return nullptr;
        room = textroom(n + 1);
    }
    std::memcpy(room, text, n);
    room[n] = '\0';
    return keepinroom(n);
}

void releasetexts() {
    for (const TextBlock& b : blocks) core_free(b.base);
    blocks.clear();
    held = 0;
}
