// prn2pdf: cairo's and pango's objects, released when they go out of scope.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace prn2pdf {

// The release function is part of the type, so a handle stores no pointer to it. unique_ptr skips
// the deleter for a null pointer, so an empty handle releases nothing.
template <typename T, void (*release)(T*)>
struct Release {
    void operator()(T* p) const { release(p); }
};

// g_object_unref takes a void*, so it cannot itself be the void (*)(T*) that Release asks for;
// ReleaseObject calls it through this instead.
inline void release_object(void* p) { g_object_unref(p); }

template <typename T>
struct ReleaseObject {
    void operator()(T* p) const { release_object(p); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, Release<cairo_surface_t, cairo_surface_destroy>>;
using Cairo = std::unique_ptr<cairo_t, Release<cairo_t, cairo_destroy>>;
using FontOptions = std::unique_ptr<cairo_font_options_t, Release<cairo_font_options_t, cairo_font_options_destroy>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, Release<PangoFontDescription, pango_font_description_free>>;
using Context = std::unique_ptr<PangoContext, ReleaseObject<PangoContext>>;
using Layout = std::unique_ptr<PangoLayout, ReleaseObject<PangoLayout>>;
using Font = std::unique_ptr<PangoFont, ReleaseObject<PangoFont>>;

}   // namespace prn2pdf
