// prn2pdf: the font of the printed characters.
#pragma once

#include <pango/pangocairo.h>

#include <cstdint>
#include <string>

#include "prn2pdf/render/handles.h"

namespace prn2pdf {

// DejaVu Sans Mono holds all of the PC character set, and its box-drawing
// characters reach the edges of their cell, so that they join.
inline constexpr char kFontFamily[] = "DejaVu Sans Mono";

// The font in a style of the page model (bold, italic); its size does not
// matter, as each glyph is scaled to its cell.
FontDescription font_description(uint8_t style);

// A context for drawing on `cr` without hinting, so that glyphs scale to
// their cells exactly.
Context unhinted_context(cairo_t* cr);

// The family of the font that fontconfig gives for kFontFamily: another
// one where that is not installed.
std::string font_in_use();

}   // namespace prn2pdf
