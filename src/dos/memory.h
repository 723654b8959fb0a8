// The core budget: stands in for the free memory DOS would report.
//
// Every allocation that the program is prepared to see fail (catalogue
// tables and strings, page images, line buffers, lists, message buffer)
// goes through core_alloc, so that "out of memory" paths can be reached on
// purpose by setting TALBRICK_CORE to a small number of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Zero-filled block of n bytes, or nullptr when the budget cannot cover it.
void* core_alloc(size_t n);
// Releases a block from core_alloc; nullptr is allowed.
void core_free(void* p);
// Bytes of the budget not held by core_alloc blocks, at most 2^31 - 1.
uint32_t coreleft();
// Sets the budget (tests; start-up reads TALBRICK_CORE or the machine's
// available memory).
void core_setbudget(uint64_t bytes);

struct CoreFree {
    void operator()(void* p) const { core_free(p); }
};

// A heap string of the program: owned, charged to the budget, none = null.
using CoreStr = std::unique_ptr<char, CoreFree>;

// Copy of s in the budget; null when out of core.
CoreStr core_strdup(const char* s);
