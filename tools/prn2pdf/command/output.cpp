#include "prn2pdf/command/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/errline.h"
#include "dos/tempfile.h"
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
    errline(std::string("prn2pdf: cannot write ") + shown + ": " + why);
    return false;
}

}   // namespace

// The PDF goes to a new file beside the old one, which it replaces only
// when complete: a full disk never costs the user the PDF they had.
bool write_pdf(const Printout& printout, const std::string& name) {
    int fault = 0;
    if (name.empty()) {
        std::string failure = render_to(printout, stdout, fault);
        return failure.empty() || complain("standard output", fault != 0 ? std::strerror(fault) : failure.c_str());
    }
    DosTempFile out;
    if (host_tempcreate(name, &out) != 0) {
        bool linked = errno == EMLINK;
        return complain(name.c_str(),
                        linked ? "it has other links, which a new file would be split from" : std::strerror(errno));
    }
    std::string failure = render_to(printout, out.fp, fault);
    if (!failure.empty()) {
        dos_tempdiscard(&out);
    } else if (dos_tempcommit(&out) != 0) {
        fault = errno;
        failure = "close";
    }
    return failure.empty() || complain(name.c_str(), fault != 0 ? std::strerror(fault) : failure.c_str());
}

}   // namespace prn2pdf
