// prn2pdf's reader of the printer stream on arbitrary bytes: the first
// byte chooses the character set and the paper, the rest is the stream.
// Whatever comes, no page is empty and every run lies on its sheet.
#include <cstdint>
#include <string_view>

#include "prn2pdf/stream/printer.h"
#include "prn2pdf/stream/stream.h"

namespace {

using namespace prn2pdf;

bool on_the_sheet(const Run& run, const Paper& paper) {
    double bottom = paper.height * kStepsPerInchDown / 72;
    return run.x >= 0 && run.cell > 0 && run.cells > 0 && run.x + run.cells * run.cell <= kPrintableWidth + run.cell &&
           run.y >= 0 && run.y + kHeadHeight <= bottom;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Charset charset = (data[0] & 1) ? Charset::utf8 : Charset::cp437;
    const Paper& paper = (data[0] & 2) ? kA4 : kLetter;
    std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    print_stream(stream, paper, charset, [&](const Page& page) {
        if (page.runs.empty() && page.images.empty()) __builtin_trap();
        for (const Run& run : page.runs) {
            if (run.text.empty() || !on_the_sheet(run, paper)) __builtin_trap();
        }
    });
    return 0;
}
