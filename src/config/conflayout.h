// The layout of the configuration file, shared by its reader and writer.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr char kConfSignature[] = "KTZconfig";
constexpr int kSignatureCompared = 8;   // the ninth character may differ
constexpr int kConfFlags = 20;
constexpr int kConfWords = 11;
constexpr int kReservedFlags = 10;
constexpr int kReservedWords = 10;
constexpr int kColourWords = 3 * 4;
constexpr int kExceptName = 9;   // field capacities when reading
constexpr int kExceptExt = 4;

// The i-th flag and the i-th word of the live configuration, in file order.
uint16_t* conf_flag(int i);
uint16_t* conf_word(int i);
// The colour words in file order: attributes, foregrounds, backgrounds.
uint16_t* conf_colour(int i);

// A little-endian word, or EOF (which is also what FFFFh reads as, so such
// a word cannot be told from the end of the file).
int getword(FILE* stream);
// Writes a little-endian word; EOF when writing failed or the word is FFFFh,
// whose value cannot be told from EOF.
int putword(uint16_t word, FILE* stream);
