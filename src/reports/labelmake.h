// Composing the labels of a row into the row image.
#pragma once

#include <cstdint>

// The profile's label id; "" when it has none.
const char* labelid();

// The label of the disk whose entries begin at worklist position p, in
// column k: volume and sizes, date and counts, the shared blank line, the
// disk's comments, its largest files and the label id.
void makelabel(uint16_t k, uint16_t p);
// The sample label of the alignment record, in column k.
void makesample(uint16_t k);
