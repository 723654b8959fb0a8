// prn2pdf: what a printer put on one sheet, as runs of characters in
// cells and the columns of bit images: the model the stream reader builds
// a sheet at a time and the renderer draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace prn2pdf {

// Positions and sizes count in the printer's finest steps: 1/720 inch
// across, where every pitch and every bit-image density is a whole number
// of steps, and 1/216 inch down, where every line spacing is.
constexpr int kStepsPerInchAcross = 720;
constexpr int kStepsPerInchDown = 216;

// The print head's nine pins, 1/72 inch apart: the height of everything
// it prints in one pass, 1/8 inch.
constexpr int kHeadHeight = kStepsPerInchDown / 8;

// Double strike darkens as bold does, so both print bold.
enum Style : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4 };

// Characters printed one after another on one line, in one style and in
// cells of one width.
struct Run {
    std::string text;   // UTF-8, a character for each cell
    int x = 0, y = 0;   // the first cell's left, the top of the head
    int cell = 0;       // the width of each cell
    int cells = 0;
    uint8_t style = 0;   // Style bits
};

// A bit image: columns of eight pins, the top pin the high bit of its byte.
struct BitImage {
    int x = 0, y = 0;   // the first column's left, the top pin
    int column = 0;     // the distance from column to column
    std::string columns;
};

// Never empty: a sheet exists once something is printed on it.
struct Page {
    std::vector<Run> runs;
    std::vector<BitImage> images;
};

// An ESC command the printer does not know, where it first came.
struct UnknownCommand {
    uint8_t command = 0;   // the byte after ESC
    size_t offset = 0;     // of the ESC in the stream
};

}   // namespace prn2pdf
