#include "dos/terminal.h"

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct termios saved_state;
bool have_saved_state = false;
bool raw_now = false;
bool discard = false;
std::string* capture_sink = nullptr;
std::string pending;

void write_all(const char* p, size_t n) {
    while (n > 0) {
        ssize_t done = ::write(STDOUT_FILENO, p, n);
        if (done <= 0) return;
        p += done;
        n -= static_cast<size_t>(done);
    }
}

void enter_raw() {
    struct termios raw = saved_state;
    raw.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw.c_oflag &= ~OPOST;
    raw.c_lflag &= ~(ECHO | ICANON | ISIG | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    raw_now = true;
}

// Only the terminal settings come back here: what is still buffered may be
// in the middle of changing, and tcsetattr is safe in a signal handler.
void leave_on_signal(int sig) {
    if (have_saved_state && raw_now) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_state);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

void term_start() {
    std::setlocale(LC_CTYPE, "");
    std::atexit(term_restore);
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_state) != 0) return;
    have_saved_state = true;
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
        std::signal(sig, leave_on_signal);
    }
    enter_raw();
}

void term_restore() {
    term_flush();
    if (have_saved_state && raw_now) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_state);
        raw_now = false;
    }
}

void term_resume() {
    if (have_saved_state && !raw_now) enter_raw();
}

void term_write(const char* bytes, size_t n) {
    if (discard) return;
    pending.append(bytes, n);
    if (pending.size() >= 8192) term_flush();
}

void term_flush() {
    if (pending.empty()) return;
    if (capture_sink != nullptr) {
        capture_sink->append(pending);
        pending.clear();
        return;
    }
    write_all(pending.data(), pending.size());
    pending.clear();
}

void term_discard_output(bool on) {
    discard = on;
    pending.clear();
}

void term_capture_output(std::string* sink) {
    term_flush();
    capture_sink = sink;
}

bool term_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}
