// prn2pdf: the byte stream of a dot-matrix printer to a PDF of the pages it
// would have printed, so that covers and labels come out at their physical
// size on today's printers.
#include <cstdio>
#include <string>
#include <vector>

#include "dos/ending.h"
#include "dos/errline.h"
#include "prn2pdf/command/input.h"
#include "prn2pdf/command/options.h"
#include "prn2pdf/command/output.h"
#include "prn2pdf/render/font.h"
#include "prn2pdf/render/render.h"
#include "prn2pdf/stream/stream.h"
#include "state/version.h"

namespace prn2pdf {
namespace {

// One line for each command byte the printer does not know, at its first
// place.
void warn_unknown(const Printed& printed) {
    for (const UnknownCommand& u : printed.unknown) {
        char line[96];
        std::snprintf(line, sizeof line, "prn2pdf: offset %zu: unknown command ESC %02Xh, skipped here and after",
                      u.offset, static_cast<unsigned>(u.command));
        errline(line);
    }
}

// Without the font the box-drawing characters need not join; without any
// font nothing would show. False when there is none.
bool check_font() {
    std::string used = font_in_use();
    if (used.empty()) {
        errline(std::string("prn2pdf: no font found; install ") + kFontFamily + " (fonts-dejavu-core)");
        return false;
    }
    if (used != kFontFamily) {
        errline(std::string("prn2pdf: font ") + kFontFamily + " not found, drawing with " + used +
                ": box lines may not join");
    }
    return true;
}

int run(const Options& options) {
    std::optional<std::string> stream = read_stream(options.input);
    if (!stream) return 1;
    Printout printout{*stream, options.paper, options.charset};
    // A first reading, which keeps no sheet, finds what to say before any
    // PDF is written.
    Printed printed = print_stream(printout.stream, printout.paper, printout.charset, nullptr);
    warn_unknown(printed);
    // An empty PDF would print a blank sheet on a PDF printer queue, and
    // -o would replace a file with nothing.
    if (printed.pages == 0) {
        errline("prn2pdf: the stream prints nothing; no PDF written");
        return 1;
    }
    return check_font() && write_pdf(printout, options.output) ? 0 : 1;
}

}   // namespace
}   // namespace prn2pdf

int main(int argc, char** argv) {
    ending_signals();   // a PDF cut short by a signal leaves no temporary
    std::string error;
    std::optional<prn2pdf::Options> options = prn2pdf::parse_options({argv + 1, argv + argc}, error);
    if (!options) {
        errline("prn2pdf: " + error);
        std::fputs(prn2pdf::kUsage, stderr);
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
