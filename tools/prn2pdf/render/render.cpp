/*
 * Draws the page model with Pango on a cairo PDF surface and streams the bytes to the caller's
 * writer. One context and one layout per style are made up front and shared by all pages; each
 * glyph picks its layout by its style bits and is scaled into its cell. Cairo may hand over bytes
 * at any time until the surface is finished, so the result is settled only after that.
 */
#include "prn2pdf/render/render.h"

#include <cairo-pdf.h>

#include <array>

#include "prn2pdf/render/font.h"
#include "prn2pdf/render/handles.h"

namespace prn2pdf {

namespace {

// 72 / 120 = 0.6 points a step, so a 10 cpi cell of 12 steps is 7.2 points wide.
constexpr double kPointsAcross = 72.0 / kStepsPerInchAcross;
constexpr double kPointsDown = 72.0 / kStepsPerInchDown;
// All style bits together, 1 | 2 | 4 = 7: both the mask for a glyph's style and the highest index
// of the layouts.
constexpr int kStyles = kBold | kItalic | kUnderline;

// Where cairo's bytes go. Its surface does not always keep a failed
// write as its status, so the sink does.
struct Sink {
    const PdfWriter& write;
    bool failed = false;
};

cairo_status_t write_chunk(void* closure, const unsigned char* data, unsigned int length) {
    Sink& sink = *static_cast<Sink*>(closure);
    // After one failure the writer is not called again, so no bytes follow a gap.
    sink.failed = sink.failed || !sink.write(data, length);
    return sink.failed ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

// A layout for each style, one character at a time.
using Layouts = std::array<Layout, kStyles + 1>;

Layouts style_layouts(PangoContext* context) {
    Layouts layouts;
    for (int style = 0; style <= kStyles; ++style) {
        Layout& layout = layouts[style];
        layout.reset(pango_layout_new(context));
        // Keeps a separator such as U+2028 from breaking the one character into several lines.
        pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
        pango_layout_set_font_description(layout.get(), font_description(static_cast<uint8_t>(style)).get());
        if (style & kUnderline) {
            AttrList attributes(pango_attr_list_new());
            // The list takes over the attribute, and the layout keeps its own reference to the
            // list.
            pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            pango_layout_set_attributes(layout.get(), attributes.get());
        }
    }
    return layouts;
}

// The glyph's character, its advance and line height stretched to the cell.
void draw(cairo_t* cr, PangoLayout* layout, const Glyph& g) {
    pango_layout_set_text(layout, g.text.data(), static_cast<int>(g.text.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // A zero-width space has no advance to divide by, and a scale of zero would put `cr` into an
    // error state that stops all later drawing.
    if (logical.width <= 0 || logical.height <= 0 || g.width <= 0 || g.height <= 0) return;   // no room to draw
    cairo_save(cr);
    cairo_translate(cr, kMarginPoints + g.x * kPointsAcross, kMarginPoints + g.y * kPointsDown);
    // Extents are in Pango units: an advance of 6 points is 6 * PANGO_SCALE, so a cell of 7.2
    // points gives a factor of 1.2.
    cairo_scale(cr, g.width * kPointsAcross * PANGO_SCALE / logical.width,
                g.height * kPointsDown * PANGO_SCALE / logical.height);
    cairo_move_to(cr, -static_cast<double>(logical.x) / PANGO_SCALE, -static_cast<double>(logical.y) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

}   // namespace

std::string render_pdf(const Document& doc, const Paper& paper, const PdfWriter& write) {
    // Declared before the surface, so that it outlives it: cairo keeps its address for
    // write_chunk.
    Sink sink{write};
    CairoSurface surface(cairo_pdf_surface_create_for_stream(write_chunk, &sink, paper.width, paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "prn2pdf");
    Cairo cr(cairo_create(surface.get()));
    Context context = unhinted_context(cr.get());
    Layouts layouts = style_layouts(context.get());
    for (const Page& page : doc.pages) {
        for (const Glyph& g : page.glyphs) draw(cr.get(), layouts[g.style & kStyles].get(), g);
        cairo_show_page(cr.get());
    }
    cr.reset();
    // Finishing writes out the rest of the PDF through the sink, so a status read earlier could
    // miss a failed write.
    cairo_surface_finish(surface.get());
    cairo_status_t status = sink.failed ? CAIRO_STATUS_WRITE_ERROR : cairo_surface_status(surface.get());
    return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
}

}   // namespace prn2pdf
