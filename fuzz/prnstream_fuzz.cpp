// prn2pdf's reader of the printer stream on arbitrary bytes: the first
// byte chooses the character set and the paper, the rest is the stream.
// Whatever comes, no page is empty and every character lies on its sheet.
#include <cstdint>
#include <string_view>

#include "prn2pdf/stream/printer.h"
#include "prn2pdf/stream/stream.h"

namespace {

using namespace prn2pdf;

bool on_the_sheet(const Glyph& g, const Paper& paper) {
    double bottom = (paper.height - kMarginPoints) * kStepsPerInchDown / 72;
    return g.x >= 0 && g.width > 0 && g.x + g.width <= kPrintableWidth && g.y >= 0 && g.height > 0 &&
           g.y + g.height <= bottom;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Charset charset = (data[0] & 1) ? Charset::utf8 : Charset::cp437;
    const Paper& paper = (data[0] & 2) ? kA4 : kLetter;
    std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const Page& page : print_stream(stream, paper, charset).pages) {
        if (page.glyphs.empty()) __builtin_trap();
        for (const Glyph& g : page.glyphs) {
            if (g.text.empty() || !on_the_sheet(g, paper)) __builtin_trap();
        }
    }
    return 0;
}
