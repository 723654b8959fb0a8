// The catalogue's strings (subdirectory names, comments, categories),
// packed into blocks of the core budget and reached by 32-bit offsets.
//
// A load keeps tens of thousands of short strings; one block for many of
// them spares an allocation and a release for each, and an offset in a
// file record is half the size of a pointer. A new block is as large as
// all the blocks before it together, up to 16 KiB, and never takes more
// than coreleft() offers, so a string is refused only when what is left of
// the budget (besides the unused end of the last block) cannot hold it.
// Blocks never move; strings are released all together.
#pragma once

#include <cstddef>
#include <cstdint>

// Where a kept string is; kNoText for none.
using TextRef = uint32_t;
constexpr TextRef kNoText = 0xffffffff;
// The most bytes kept at once: one block.
constexpr size_t kTextBlock = 16384;

// A copy of the n bytes of text and a NUL; kNoText when out of core or
// longer than a block.
TextRef keeptext(const char* text, size_t n);

// Where up to n bytes can be written in place, at the end of the last
// block; nullptr when there is no such room.
char* textroom(size_t n);
// Keeps the n bytes written at textroom's place (strings with their NULs).
TextRef keepinroom(size_t n);

// The string kept at ref, which keeptext or keepinroom returned and no
// release has taken since.
const char* textat(TextRef ref);

// Releases every block: every string kept is gone.
void releasetexts();
