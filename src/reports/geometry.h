// The page geometry of a listing and the widths its layout counts with.
#pragma once

#include <cstdint>

// The setting the width comes from, as a refusal names it.
struct WidthSetting {
    const char* name;   // "Printer width", "Cover width"
    int value;          // as the user set it
};

// Fixes page.g from lines per page, margin, width and columns:
// cw = (width - M + 2) / N - 2 and W = (cw + 2) * N - 2. A column count
// outside 1 to 9, or a width that leaves columns narrower than one
// character, is refused with a message naming the setting: 1. Otherwise 0.
int setgeometry(uint16_t lines, uint16_t margin, int width, unsigned columns, const WidthSetting& setting);
// F and B of the settings, for the kind (covers indent their entries).
void setwidths(int kind);
// Before a report whose columns are narrower than the fixed fields (F),
// which they then cut: one line on the screen that says so and how many
// columns would show them whole.
void widthnotice();
