#include "dos/conout.h"
#include "dos/hooks.h"

#include "dos/charmap.h"
#include "dos/funcstream.h"
#include "dos/terminal.h"
#include "dos/video.h"

namespace {

bool capturing = false;
std::string captured;
bool (*teletype_handler)(char) = nullptr;

// The bytes that act on the terminal as on the DOS console.
bool console_control(char c) { return c == '\r' || c == '\n' || c == '\b' || c == '\a' || c == '\t'; }

// A character, or a byte of a control string (`text` false), on its way to
// the screen. The bell rings on the terminal; everything else may land in
// video memory. Text never reaches the terminal as a control sequence.
void emit(char c, bool text) {
    if (c != '\a' && teletype_handler != nullptr && teletype_handler(c)) return;
    if (capturing) {
        captured.push_back(c);
        return;
    }
    if (c != '\a') video_leave();
    if (!text || console_control(c)) {
        term_write(&c, 1);
        return;
    }
    const char* shown = screen_glyph(static_cast<unsigned char>(c));
    term_write(shown, std::char_traits<char>::length(shown));
}

ssize_t stdout_write(void*, const char* buf, size_t n) {
    dos_write(buf, n);
    return static_cast<ssize_t>(n);
}

}   // namespace

void dos_putch(char c) {
    if (c == '\n') emit('\r', true);
    emit(c, true);
}

void dos_write(const char* s, size_t n) {
    for (size_t i = 0; i < n; ++i) dos_putch(s[i]);
}

void dos_putstr(const char* s) {
    while (*s != '\0') emit(*s++, false);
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

void conout_teletype(bool (*tty)(char c)) { teletype_handler = tty; }

void conout_capture(bool on) {
    capturing = on;
    captured.clear();
}

std::string conout_captured() {
    std::string out;
    out.swap(captured);
    return out;
}
