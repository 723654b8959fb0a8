// Short texts as numbers that compare as strcmp compares the texts, so
// that a sort works a name out once and then compares numbers.
#pragma once

#include <cstddef>
#include <cstdint>

// The first n (at most 8) characters of a text, zero after its end.
uint64_t textkey(const char* text, size_t n);

// A volume name (at most 11 characters) as two such numbers.
struct VolumeKey {
    uint64_t head;
    uint32_t tail;
};

VolumeKey volumekey(const char* volume);
// Negative, zero or positive as strcmp is for the two volume names.
int comparevolumes(const VolumeKey& a, const VolumeKey& b);
