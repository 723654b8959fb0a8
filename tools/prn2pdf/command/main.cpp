// prn2pdf: the byte stream of a dot-matrix printer to a PDF of the pages it
// would have printed, so that covers and labels come out at their physical
// size on today's printers.
#include <cstdio>
#include <string>
#include <vector>

#include "prn2pdf/command/input.h"
#include "prn2pdf/command/options.h"
#include "prn2pdf/command/output.h"
#include "prn2pdf/render/font.h"
#include "prn2pdf/stream/stream.h"
#include "state/version.h"

namespace prn2pdf {
namespace {

// One line for each command byte the printer does not know, at its first
// place.
void warn_unknown(const Document& doc) {
    for (const UnknownCommand& u : doc.unknown) {
        std::fprintf(stderr, "prn2pdf: offset %zu: unknown command ESC %02Xh, skipped here and after\n", u.offset,
                     static_cast<unsigned>(u.command));
    }
}

// Without the font the box-drawing characters need not join; without any
// font nothing would show. False when there is none.
bool check_font() {
    std::string used = font_in_use();
    if (used.empty()) {
        std::fprintf(stderr, "prn2pdf: no font found; install %s (fonts-dejavu-core)\n", kFontFamily);
        return false;
    }
    if (used != kFontFamily) {
        std::fprintf(stderr, "prn2pdf: font %s not found, drawing with %s: box lines may not join\n", kFontFamily,
                     used.c_str());
    }
    return true;
}

int run(const Options& options) {
    std::optional<std::string> stream = read_stream(options.input);
    if (!stream) return 1;
    Document doc = print_stream(*stream, options.paper, options.charset);
    warn_unknown(doc);
    // An empty PDF would print a blank sheet on a PDF printer queue, and
    // -o would replace a file with nothing.
    if (doc.pages.empty()) {
        std::fputs("prn2pdf: the stream prints nothing; no PDF written\n", stderr);
        return 1;
    }
    return check_font() && write_pdf(doc, options.paper, options.output) ? 0 : 1;
}

}   // namespace
}   // namespace prn2pdf

int main(int argc, char** argv) {
    std::string error;
    std::optional<prn2pdf::Options> options = prn2pdf::parse_options({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "prn2pdf: %s\n%s", error.c_str(), prn2pdf::kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(prn2pdf::kUsage, stdout);
        return 0;
    }
    if (options->version) {
        std::printf("prn2pdf %s\n", kTalbrickVersion);
        return 0;
    }
    return prn2pdf::run(*options);
}
