/*
 * Switches the terminal on standard input between the state it was found in and raw mode, and
 * buffers the bytes bound for standard output. term_start saves the state that the later switches
 * rely on; without it they leave the terminal's settings alone. Signal handlers share a few flags
 * with the ordinary code: a stop gives the terminal back and takes raw mode again, a resize only
 * marks the size stale, and both raise a counter that callers can compare. Output gathers in one
 * string until a flush sends it to the screen or to a capturing string.
 */
#include "dos/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "dos/ending.h"

namespace {

constexpr char kPlain[] = "\x1b[0m";

struct termios saved_state, raw_state;
bool have_saved_state = false;
// Stays set through term_give_back, so that a stopped program knows to take raw mode again when it
// goes on. term_restore clears it, so a SIGCONT after that leaves the terminal as it is.
volatile sig_atomic_t raw_now = false;
volatile sig_atomic_t changes = 0;
volatile sig_atomic_t size_stale = true;
bool discard = false;
std::string* capture_sink = nullptr;
std::string unsent;
int size_cols = 0, size_rows = 0;
int needed_cols = 0, needed_rows = 0;
bool size_forced = false;

void term_write_all(const char* p, size_t n) {
    while (n > 0) {
        ssize_t done = ::write(STDOUT_FILENO, p, n);
        // A signal that came before any byte went out is no failure; a short write goes round
        // again with the rest.
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;
        p += done;
        n -= static_cast<size_t>(done);
    }
}

void enter_raw() {
    raw_state = saved_state;
    raw_state.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw_state.c_oflag &= ~OPOST;
    raw_state.c_lflag &= ~(ECHO | ICANON | ISIG | IEXTEN);
    // A read waits for at least one byte, with no time limit.
    raw_state.c_cc[VMIN] = 1;
    raw_state.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw_state);
    raw_now = true;
}

void on_signal(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

void take_raw_again() {
    if (have_saved_state && raw_now) tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw_state);
    changes = changes + 1;
}

// Stops with the terminal given back; the program may go on at once when
// nothing can stop it (an orphaned process group), so raw mode comes back
// here as well as on SIGCONT.
void stop_on_signal(int) {
    int saved_errno = errno;
    term_give_back();
    // SIGTSTP is blocked while its own handler runs, so the default action is put back and the
    // signal unblocked; the raise then stops the process here, and the lines after it run once it
    // goes on.
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    std::raise(SIGTSTP);
    on_signal(SIGTSTP, stop_on_signal);
    take_raw_again();
    errno = saved_errno;
}

void continue_on_signal(int) {
    int saved_errno = errno;
    take_raw_again();
    errno = saved_errno;
}

void resized(int) {
    size_stale = true;
    changes = changes + 1;
}

void read_size() {
    // Cleared before the size is asked for, so that a SIGWINCH arriving in between marks it stale
    // again instead of being lost.
    size_stale = false;
    struct winsize ws {};
    bool known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0;
    size_cols = known ? ws.ws_col : 0;
    size_rows = known ? ws.ws_row : 0;
}

}   // namespace

// The terminal as found, plain attributes; safe in a signal handler (what
// is still buffered may be in the middle of changing, so it stays).
void term_give_back() {
    if (have_saved_state && raw_now) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_state);
    if (isatty(STDOUT_FILENO)) term_write_all(kPlain, sizeof kPlain - 1);
}

void term_start() {
    std::setlocale(LC_CTYPE, "");
    std::atexit(term_restore);
    ending_signals();
    on_signal(SIGTSTP, stop_on_signal);
    on_signal(SIGCONT, continue_on_signal);
    on_signal(SIGWINCH, resized);
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_state) != 0) return;
    have_saved_state = true;
    enter_raw();
}

void term_restore() {
    // Flushed first, so that the buffered bytes come before the plain attributes that end the
    // output.
    term_flush();
    term_give_back();
    raw_now = false;
}

void term_resume() {
    if (have_saved_state && !raw_now) enter_raw();
}

void term_write(const char* bytes, size_t n) {
    if (discard) return;
    unsent.append(bytes, n);
    if (unsent.size() >= 8192) term_flush();
}

void term_flush() {
    if (unsent.empty()) return;
    if (capture_sink != nullptr) {
        capture_sink->append(unsent);
        unsent.clear();
        return;
    }
    term_write_all(unsent.data(), unsent.size());
    unsent.clear();
}

bool term_size(int* cols, int* rows) {
    // A size given by term_setsize holds until term_reset, even after a SIGWINCH.
    if (size_stale && !size_forced) read_size();
    *cols = size_cols;
    *rows = size_rows;
    return size_rows > 0;
}

bool term_too_small() {
    int cols, rows;
    return term_size(&cols, &rows) && (cols < needed_cols || rows < needed_rows);
}

void term_setneeds(int cols, int rows) {
    needed_cols = cols;
    needed_rows = rows;
}

std::string term_size_notice() {
    int cols, rows;
    term_size(&cols, &rows);
    char text[96];
    std::snprintf(text, sizeof text, "Terminal is %dx%d; TALBRICK needs at least %dx%d", cols, rows, needed_cols,
                  needed_rows);
    return text;
}

unsigned term_changes() { return static_cast<unsigned>(changes); }

void term_discard_output(bool on) {
    discard = on;
    unsent.clear();
}

void term_capture_output(std::string* sink) {
    // What was written so far still goes to the old destination.
    term_flush();
    capture_sink = sink;
}

void term_setsize(int cols, int rows) {
    size_forced = true;
    size_cols = cols;
    size_rows = rows;
    changes = changes + 1;
}

void term_reset() {
    discard = false;
    capture_sink = nullptr;
    unsent.clear();
    size_forced = false;
    size_stale = true;
    needed_cols = needed_rows = 0;
}

bool term_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}
