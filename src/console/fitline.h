// Lines of our own (hints, notices) fit the screen: at most 79 characters,
// a long path shortened in its middle.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr size_t kLineWidth = 79;

// `text` in at most `width` characters: when longer, its start and its
// end, which names the file, with "..." between them.
std::string midcut(const std::string& text, size_t width);

// A piece of a line: text as it stands, or a path that may be shortened.
struct LinePiece {
    std::string text;
    bool path;
};

// The pieces joined in at most `width` characters: when they are longer,
// each path is shortened in its middle to its share of the room the other
// text leaves; what still does not fit is cut.
std::string fitline(const std::vector<LinePiece>& pieces, size_t width = kLineWidth);
