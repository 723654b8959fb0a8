// prn2pdf: what a printer put on paper, page by page, as characters in
// cells: the model the stream reader builds and the renderer draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace prn2pdf {

// Positions and sizes count in the printer's finest steps: 1/120 inch
// across, where every pitch is a whole number of steps, and 1/216 inch
// down, where every line spacing is.
constexpr int kStepsPerInchAcross = 120;
constexpr int kStepsPerInchDown = 216;

// Double strike darkens as bold does, so both print bold.
enum Style : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4 };

struct Glyph {
    std::string text;   // one character, UTF-8
    int x = 0, y = 0;   // the cell's top left, from the printing area's top left
    int width = 0, height = 0;
    uint8_t style = 0;   // Style bits
};

// Never empty: a page exists once something is printed on it.
struct Page {
    std::vector<Glyph> glyphs;
};

// An ESC command the printer does not know, where it first came.
struct UnknownCommand {
    uint8_t command = 0;   // the byte after ESC
    size_t offset = 0;     // of the ESC in the stream
};

struct Document {
    std::vector<Page> pages;
    std::vector<UnknownCommand> unknown;   // the first of each command byte
};

}   // namespace prn2pdf
