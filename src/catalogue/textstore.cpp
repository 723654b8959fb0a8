// Blocks of the catalogue's strings.
#include "catalogue/textstore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "dos/memory.h"

namespace {

// An offset is a block's number and a place inside it.
constexpr int kPlaceBits = 14;
static_assert(kTextBlock == size_t{1} << kPlaceBits);

struct TextBlock {
    char* base;
    size_t size, used;
};

// A plain table that no exit handler destroys: the blocks stay reachable
// as long as the program runs, as the catalogue's strings do.
TextBlock* blocks = nullptr;
size_t count = 0, capacity = 0;   // blocks held, and entries of the table
size_t bytes_held = 0;            // bytes of all blocks

// Room in the table for one more block.
bool growtable() {
    if (count < capacity) return true;
    size_t more = std::max<size_t>(2 * capacity, 16);
    void* table = std::realloc(blocks, more * sizeof(TextBlock));
    if (table == nullptr) return false;
    blocks = static_cast<TextBlock*>(table);
    capacity = more;
    return true;
}

TextBlock* last() { return count == 0 ? nullptr : &blocks[count - 1]; }

// A new block for at least `need` bytes: as large as all the blocks held
// (so the first one just fits), at most kTextBlock, at most what is left
// of the budget.
bool newblock(size_t need) {
    size_t size = std::max(need, std::min(bytes_held, kTextBlock));
    size = std::min<size_t>(size, coreleft());
    if (size < need || !growtable()) return false;
    char* base = static_cast<char*>(core_alloc(size));
    if (base == nullptr) return false;
    blocks[count++] = {base, size, 0};
    bytes_held += size;
    return true;
}

}   // namespace

char* textroom(size_t n) {
    TextBlock* b = last();
    if (b == nullptr || b->size - b->used < n) return nullptr;
    return b->base + b->used;
}

TextRef keepinroom(size_t n) {
    TextBlock* b = last();
    TextRef ref = static_cast<TextRef>((count - 1) << kPlaceBits | b->used);
    b->used += n;
    return ref;
}

TextRef keeptext(const char* text, size_t n) {
    if (n >= kTextBlock) return kNoText;
    char* room = textroom(n + 1);
    if (room == nullptr) {
        if (!newblock(n + 1)) return kNoText;
        room = textroom(n + 1);
    }
    std::memcpy(room, text, n);
    room[n] = '\0';
    return keepinroom(n + 1);
}

const char* textat(TextRef ref) { return blocks[ref >> kPlaceBits].base + (ref & (kTextBlock - 1)); }

void releasetexts() {
    for (size_t i = 0; i < count; ++i) core_free(blocks[i].base);
    count = 0;
    bytes_held = 0;
}
