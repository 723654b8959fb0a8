/*
 * Builds the Pango font descriptions and drawing context that glyphs are laid out with, and finds
 * the family that Pango really loads for them.
 */
#include "prn2pdf/render/font.h"

#include "prn2pdf/stream/page.h"

namespace prn2pdf {

// The underline bit has no effect here, since Pango draws underlines as a layout attribute, not as
// a face.
FontDescription font_description(uint8_t style) {
    FontDescription font(pango_font_description_new());
    pango_font_description_set_family(font.get(), kFontFamily);
    pango_font_description_set_size(font.get(), 10 * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), (style & kBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), (style & kItalic) ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
    return font;
}

Context unhinted_context(cairo_t* cr) {
    Context context(pango_cairo_create_context(cr));
    FontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Pango otherwise rounds glyph positions to whole units, which would skew the extents that
    // cells are scaled from.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

std::string font_in_use() {
    Context context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    Font font(pango_context_load_font(context.get(), font_description(0).get()));
    if (!font) return "";
    FontDescription used(pango_font_describe(font.get()));
    const char* family = pango_font_description_get_family(used.get());
    // The name belongs to `used`, so it is copied into the result before that is released.
    return family ? family : "";
}

}   // namespace prn2pdf
