/*
 * Draws the sheets while the stream is still being read: render_pdf opens a PDF surface, and
 * print_stream calls back with each page, which is drawn and shown before the next. Positions come
 * in printer steps and become points in left_of and top_of. The PDF's bytes leave through
 * write_chunk, which notes a failed write in the Sink for the page callback and the final status.
 */
#include "prn2pdf/render/render.h"

#include <cairo-pdf.h>

#include "prn2pdf/render/cells.h"
#include "prn2pdf/render/font.h"
#include "prn2pdf/render/handles.h"
#include "prn2pdf/stream/stream.h"

namespace prn2pdf {

namespace {

constexpr double kPointsAcross = 72.0 / kStepsPerInchAcross;
constexpr double kPointsDown = 72.0 / kStepsPerInchDown;
constexpr double kPin = 1;   // a pin's dot and the distance between pins, in points

// Where cairo's bytes go. Its surface does not always keep a failed
// write as its status, so the sink does.
struct Sink {
    const PdfWriter& write;
    bool failed = false;
};

cairo_status_t write_chunk(void* closure, const unsigned char* data, unsigned int length) {
    Sink& sink = *static_cast<Sink*>(closure);
    // After one failure the writer is not called again, so no later bytes follow a gap.
    sink.failed = sink.failed || !sink.write(data, length);
    return sink.failed ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

double left_of(int x) { return kLeftMarginPoints + x * kPointsAcross; }

double top_of(int y) { return y * kPointsDown; }

// The printer's underline is its ninth pin, under every cell of the run.
void underline(cairo_t* cr, const Run& run) {
    // Eight pins lie above, so the line fills 8 to 9 points below the run's top.
    cairo_rectangle(cr, left_of(run.x), top_of(run.y) + 8 * kPin, run.cells * run.cell * kPointsAcross, kPin);
    cairo_fill(cr);
}

void draw_image(cairo_t* cr, const BitImage& image) {
    for (size_t i = 0; i < image.columns.size(); ++i) {
        auto pins = static_cast<uint8_t>(image.columns[i]);
        for (int pin = 0; pin < 8; ++pin) {
            // The high bit is the top pin: 0x81 puts dots at 0 and 7 points down.
            if (pins & (0x80 >> pin)) {
                cairo_rectangle(cr, left_of(image.x + static_cast<int>(i) * image.column), top_of(image.y) + pin * kPin,
                                kPin, kPin);
            }
        }
    }
    // One fill paints the dots of all columns, gathered as one path.
    cairo_fill(cr);
}

void draw_page(cairo_t* cr, const Faces& faces, const Page& page) {
    for (const Run& run : page.runs) {
        draw_run(cr, faces, run, left_of(run.x), top_of(run.y), run.cell * kPointsAcross);
        if (run.style & kUnderline) underline(cr, run);
    }
    for (const BitImage& image : page.images) draw_image(cr, image);
}

}   // namespace

std::string render_pdf(const Printout& printout, const PdfWriter& write) {
    // Declared before the surface, so that it outlives it: cairo may still write while the surface
    // is being destroyed.
    Sink sink{write};
    CairoSurface surface(
        cairo_pdf_surface_create_for_stream(write_chunk, &sink, printout.paper.width, printout.paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "prn2pdf");
    Cairo cr(cairo_create(surface.get()));
    Context context = unhinted_context(cr.get());
    Faces faces = style_faces(context.get());
    print_stream(printout.stream, printout.paper, printout.charset, [&](const Page& page) {
        if (sink.failed) return;   // nothing more can be written
        draw_page(cr.get(), faces, page);
        cairo_show_page(cr.get());
    });
    cr.reset();
    // Finishing writes out the rest of the PDF through write_chunk, so the status is only complete
    // after it.
    cairo_surface_finish(surface.get());
    cairo_status_t status = sink.failed ? CAIRO_STATUS_WRITE_ERROR : cairo_surface_status(surface.get());
    return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
}

}   // namespace prn2pdf
