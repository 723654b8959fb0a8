#include "dos/conout.h"

#include "dos/cp437.h"
#include "dos/funcstream.h"
#include "dos/terminal.h"
#include "dos/video.h"

namespace {

bool capturing = false;
std::string captured;
bool (*teletype)(char) = nullptr;

void emit(char c) {
    // The bell rings on the terminal; everything else may land in video memory.
    if (c != '\a' && teletype != nullptr && teletype(c)) return;
    if (capturing) {
        captured.push_back(c);
        return;
    }
    if (c != '\a') video_leave();
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && term_is_utf8()) {
        const char* glyph = cp437_utf8(byte);
        term_write(glyph, std::char_traits<char>::length(glyph));
    } else {
        term_write(&c, 1);
    }
}

ssize_t stdout_write(void*, const char* buf, size_t n) {
    dos_write(buf, n);
    return static_cast<ssize_t>(n);
}

}  // namespace

void dos_putch(char c) {
    if (c == '\n') emit('\r');
    emit(c);
}

void dos_write(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i) dos_putch(s[i]);
}

void dos_putstr(const char* s) {
    while (*s != '\0') dos_putch(*s++);
}

void conout_flush() { term_flush(); }

FILE* dos_stdout() {
    static FILE* stream = [] {
        FILE* f = open_function_stream(nullptr, "w", {.read = nullptr, .write = stdout_write, .close = nullptr});
        setvbuf(f, nullptr, _IONBF, 0);
        return f;
    }();
    return stream;
}

void conout_teletype(bool (*tty)(char c)) { teletype = tty; }

void conout_capture(bool on) {
    capturing = on;
    captured.clear();
}

std::string conout_captured() {
    std::string out;
    out.swap(captured);
    return out;
}
