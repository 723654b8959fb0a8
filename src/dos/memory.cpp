/*
 * Hands out zeroed heap blocks against a byte budget and counts what is held. The budget is read
 * from the environment or the machine on first use, unless core_setbudget came first. core_alloc
 * adds to the shared count and core_free subtracts the size it finds in front of the block.
 */
#include "dos/memory.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// Each block carries its size in front so that core_free can give it back.
struct alignas(std::max_align_t) BlockHeader {
    size_t size;
};

constexpr uint64_t kMaxReported = 0x7fffffff;

bool budget_known = false;
uint64_t budget = 0;
uint64_t core_held = 0;

uint64_t machine_budget() {
    if (const char* env = std::getenv("TALBRICK_CORE")) {
        return std::strtoull(env, nullptr, 10);
    }
    long pages = sysconf(_SC_AVPHYS_PAGES);
    long page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0) return kMaxReported;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}

uint64_t current_budget() {
    if (!budget_known) {
        budget = machine_budget();
        budget_known = true;
    }
    return budget;
}

}   // namespace

void core_setbudget(uint64_t bytes) {
    budget = bytes;
    budget_known = true;
}

void* core_alloc(size_t n) {
    // The budget can be set below what is already held; the test keeps the unsigned subtraction
    // from wrapping.
    uint64_t left = current_budget() > core_held ? current_budget() - core_held : 0;
    if (n > left) return nullptr;
    void* raw = std::calloc(1, sizeof(BlockHeader) + n);
    if (raw == nullptr) return nullptr;
    // Only the n requested bytes are charged, not the header, and core_free subtracts the same
    // figure.
    static_cast<BlockHeader*>(raw)->size = n;
    core_held += n;
    return static_cast<BlockHeader*>(raw) + 1;
}

void core_free(void* p) {
    if (p == nullptr) return;
    BlockHeader* header = static_cast<BlockHeader*>(p) - 1;
    core_held -= header->size;
    std::free(header);
}

uint32_t coreleft() {
    uint64_t left = current_budget() > core_held ? current_budget() - core_held : 0;
    return static_cast<uint32_t>(left > kMaxReported ? kMaxReported : left);
}

CoreStr core_strdup(const char* s) {
    // The terminator is charged too: "abc" costs 4 bytes.
    size_t n = std::strlen(s) + 1;
    char* copy = static_cast<char*>(core_alloc(n));
    if (copy != nullptr) std::memcpy(copy, s, n);
    return CoreStr(copy);
}
