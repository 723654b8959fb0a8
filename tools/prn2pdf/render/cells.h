// prn2pdf: runs of characters drawn in their cells, in one call for a run
// where the font sets one glyph for each character, at the height of the
// printer's head: capitals 7 pins high at every line spacing, box-drawing
// and block characters the full 9 pins, so that they join at 1/8 inch.
#pragma once

#include <cairo.h>

#include <array>

#include "prn2pdf/render/handles.h"
#include "prn2pdf/stream/page.h"

namespace prn2pdf {

// A layout in a style of the page model (bold, italic), with the measures
// of its font, in pango units.
struct Face {
    Layout layout;
    int advance = 0;   // of a character
    int capital = 0;   // the ink height of "H"
};

using Faces = std::array<Face, (kBold | kItalic) + 1>;

Faces style_faces(PangoContext* context);

// The run with its first cell's top left at (`left`, `top`), in cells of
// `cell` points.
void draw_run(cairo_t* cr, const Faces& faces, const Run& run, double left, double top, double cell);

}   // namespace prn2pdf
