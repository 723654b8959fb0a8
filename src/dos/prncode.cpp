// The printer's character code. With TALBRICK_PRNCODE=utf-8 the printer
// stream carries the PC characters 80h-FFh as UTF-8, for printers and
// filters that take UTF-8 text; the profile's control strings still go as
// they stand. Other values, or none, send the bytes unchanged.
#include <strings.h>

#include <cstdlib>
#include <string>

#include "dos/cp437.h"
#include "dos/funcstream.h"
#include "dos/prncode.h"

namespace {

// Set while control bytes go out: they pass unconverted, and the printer
// command gets them even after its output was given up.
bool verbatim = false;
// The printer stream while it is open: the one stream whose control bytes
// must go out on their own.
FILE* printer_now = nullptr;

bool utf8_wanted() {
    const char* code = std::getenv("TALBRICK_PRNCODE");
    return code != nullptr && (strcasecmp(code, "utf-8") == 0 || strcasecmp(code, "utf8") == 0);
}

ssize_t utf8_write(void* cookie, const char* buf, size_t n) {
    FILE* printer = static_cast<FILE*>(cookie);
    std::string out;
    if (verbatim) {
        out.assign(buf, n);
    } else {
        out.reserve(n * 2);
        for (size_t i = 0; i < n; ++i) {
            unsigned char c = static_cast<unsigned char>(buf[i]);
            if (c < 0x80) {
                out.push_back(static_cast<char>(c));
            } else {
                out += cp437_utf8(c);
            }
        }
    }
    // A short write is an error: the stream flags it.
    bool written = std::fwrite(out.data(), 1, out.size(), printer) == out.size() && std::fflush(printer) == 0;
    return written ? static_cast<ssize_t>(n) : 0;
}

int utf8_close(void* cookie) { return std::fclose(static_cast<FILE*>(cookie)); }

}   // namespace

FILE* prncode_stream(FILE* printer) {
    printer_now = printer;
    if (printer == nullptr || !utf8_wanted()) return printer;
    printer_now = open_function_stream(printer, "w", {.read = nullptr, .write = utf8_write, .close = utf8_close});
    if (printer_now == nullptr) std::fclose(printer);
    return printer_now;
}

void prncode_closing(FILE* stream) {
    if (stream == printer_now) printer_now = nullptr;
}

bool control_bytes_now() { return verbatim; }

void dos_putcontrol(FILE* stream, const uint8_t* bytes, size_t n) {
    // A disk file takes control bytes with the rest of its block.
    if (stream != printer_now) {
        std::fwrite(bytes, 1, n, stream);
        return;
    }
    std::fflush(stream);
    verbatim = true;
    std::fwrite(bytes, 1, n, stream);
    std::fflush(stream);
    verbatim = false;
}
