#include "prn2pdf/render/cells.h"

#include <pango/pangocairo.h>

#include <string_view>

#include "prn2pdf/render/font.h"

namespace prn2pdf {

namespace {

constexpr double kCapitalPoints = 7;   // 7 pins of 1/72 inch
constexpr double kHeadPoints = 72.0 * kHeadHeight / kStepsPerInchDown;

double points(int units) { return static_cast<double>(units) / PANGO_SCALE; }

// Box-drawing and block characters, which the head prints with all its
// pins.
bool fills_the_head(gunichar c) { return c >= 0x2500 && c <= 0x259f; }

// Every character is drawn at one size and on one baseline, capitals
// from the head's top pin down, so that a PDF reader takes a line for a
// line. Box-drawing characters reach past the head in that size: they are
// cut at its top and bottom pins.
double scale_of(const Face& face) { return kCapitalPoints / points(face.capital); }

void clip_to_the_head(cairo_t* cr, double width) {
    cairo_rectangle(cr, 0, -kCapitalPoints, width, kHeadPoints);
    cairo_clip(cr);
}

// One glyph for each character, set left to right: the cells can be laid
// down one glyph each.
bool one_glyph_a_cell(PangoLayoutLine* line, int cells) {
    int glyphs = 0;
    for (GSList* r = line->runs; r != nullptr; r = r->next) {
        auto* item = static_cast<PangoGlyphItem*>(r->data);
        if (item->item->analysis.level % 2 != 0) return false;
        glyphs += item->glyphs->num_glyphs;
    }
    return glyphs == cells;
}

// The glyphs of the line, each moved on by one cell of the face's advance.
void show_on_the_grid(cairo_t* cr, const Face& face, PangoLayoutLine* line) {
    const char* text = pango_layout_get_text(face.layout.get());
    double pen = 0;
    for (GSList* r = line->runs; r != nullptr; r = r->next) {
        PangoGlyphItem* item = pango_glyph_item_copy(static_cast<PangoGlyphItem*>(r->data));
        for (int i = 0; i < item->glyphs->num_glyphs; ++i) item->glyphs->glyphs[i].geometry.width = face.advance;
        cairo_move_to(cr, pen, 0);
        pango_cairo_show_glyph_item(cr, text, item);
        pen += points(face.advance) * item->glyphs->num_glyphs;
        pango_glyph_item_free(item);
    }
}

// A character alone, its advance stretched to the cell.
void show_alone(cairo_t* cr, const Face& face, std::string_view character, double cell, double scale) {
    PangoLayout* layout = face.layout.get();
    pango_layout_set_text(layout, character.data(), static_cast<int>(character.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    if (logical.width <= 0) return;   // no room to draw
    cairo_save(cr);
    cairo_scale(cr, cell / points(logical.width), scale);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
    cairo_restore(cr);
}

// `cells` characters of one height from (`left`, `top`).
void draw_cells(cairo_t* cr, const Face& face, std::string_view text, int cells, bool full, double left, double top,
                double cell) {
    double scale = scale_of(face);
    PangoLayout* layout = face.layout.get();
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    cairo_save(cr);
    cairo_translate(cr, left, top + kCapitalPoints);
    if (full) clip_to_the_head(cr, cells * cell);
    if (one_glyph_a_cell(line, cells)) {
        cairo_scale(cr, cell / points(face.advance), scale);
        show_on_the_grid(cr, face, line);
    } else {
        std::string copy(text);   // the layout's text is replaced character by character
        for (const char* c = copy.c_str(); *c != '\0'; c = g_utf8_next_char(c)) {
            show_alone(cr, face, std::string_view(c, g_utf8_next_char(c) - c), cell, scale);
            cairo_translate(cr, cell, 0);
        }
    }
    cairo_restore(cr);
}

Face face_of(PangoContext* context, uint8_t style) {
    Face face;
    face.layout.reset(pango_layout_new(context));
    PangoLayout* layout = face.layout.get();
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_font_description(layout, font_description(style).get());
    pango_layout_set_text(layout, "H", 1);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    face.advance = logical.width;
    face.capital = ink.height;
    return face;
}

}   // namespace

Faces style_faces(PangoContext* context) {
    Faces faces;
    for (size_t style = 0; style < faces.size(); ++style) faces[style] = face_of(context, static_cast<uint8_t>(style));
    return faces;
}

void draw_run(cairo_t* cr, const Faces& faces, const Run& run, double left, double top, double cell) {
    const Face& face = faces[run.style & (kBold | kItalic)];
    // The run in pieces: box-drawing characters cut at the head, the others.
    const char* piece = run.text.c_str();
    int first = 0;   // the cell where the piece begins
    int index = 0;
    for (const char* c = piece; *c != '\0'; c = g_utf8_next_char(c), ++index) {
        const char* next = g_utf8_next_char(c);
        bool full = fills_the_head(g_utf8_get_char(c));
        if (*next != '\0' && fills_the_head(g_utf8_get_char(next)) == full) continue;
        draw_cells(cr, face, std::string_view(piece, next - piece), index + 1 - first, full, left + first * cell, top,
                   cell);
        piece = next;
        first = index + 1;
    }
}

}   // namespace prn2pdf
