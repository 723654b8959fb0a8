#include "prn2pdf/command/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "prn2pdf/render/render.h"

namespace prn2pdf {

namespace {

// The PDF to `out`, flushed; "" when done, else what failed, with the
// errno of a failed write in `fault` (0 for a fault of the renderer's).
std::string render_to(const Printout& printout, FILE* out, int& fault) {
    std::string failure = render_pdf(printout, [&](const unsigned char* data, size_t size) {
        if (std::fwrite(data, 1, size, out) == size) return true;
        fault = errno;
        return false;
    });
    if (failure.empty() && std::fflush(out) != 0) {
        fault = errno;
        failure = "flush";
    }
    return failure;
}

bool complain(const char* shown, const char* why) {
    std::fprintf(stderr, "prn2pdf: cannot write %s: %s\n", shown, why);
    return false;
}

}   // namespace

bool write_pdf(const Printout& printout, const std::string& name) {
    const char* shown = name.empty() ? "standard output" : name.c_str();
    FILE* out = name.empty() ? stdout : std::fopen(name.c_str(), "wb");
    if (out == nullptr) return complain(shown, std::strerror(errno));
    int fault = 0;
    std::string failure = render_to(printout, out, fault);
    if (out != stdout && std::fclose(out) != 0 && failure.empty()) {
        fault = errno;
        failure = "close";
    }
    return failure.empty() || complain(shown, fault != 0 ? std::strerror(fault) : failure.c_str());
}

}   // namespace prn2pdf
