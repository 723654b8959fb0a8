#include "dos/keyboard.h"
#include "dos/hooks.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "dos/keydecode.h"
#include "dos/terminal.h"
#include "dos/video.h"

namespace {

constexpr int kEscapeWaitMs = 50;
constexpr char kCtrlQ = 0x11;
// How long the status poll leaves a terminal alone after finding nothing.
constexpr auto kQuietPoll = std::chrono::milliseconds(2);

std::string raw_bytes;   // from the terminal, not decoded yet
std::string keys;        // decoded DOS key bytes
bool queue_only = false;
bool input_ended = false;   // standard input is at its end
void (*break_handler)() = nullptr;
void (*input_end)() = nullptr;
unsigned waitkey_seen = 0;                           // the screen changes dos_waitkey has told of
std::chrono::steady_clock::time_point quiet_until;   // the status poll looks again from then

void on_sigint(int) {
    if (break_handler != nullptr) break_handler();
}

int erase_char() {
    static int erase = [] {
        struct termios t;
        if (tcgetattr(STDIN_FILENO, &t) != 0 || t.c_cc[VERASE] == 0) return -1;
        return static_cast<int>(t.c_cc[VERASE]);
    }();
    return erase;
}

bool input_waiting(int timeout_ms) {
    struct pollfd p {
        STDIN_FILENO, POLLIN, 0
    };
    int r;
    do {
        r = poll(&p, 1, timeout_ms);
    } while (r < 0 && errno == EINTR);
    return r > 0;
}

bool input_is_terminal() {
    static bool terminal = isatty(STDIN_FILENO);
    return terminal;
}

// Reads what standard input has; false at end of input. A pipe or file is
// read a byte at a time, so that what the program has not asked for yet is
// still there for a shell it starts.
bool read_input() {
    char buf[256];
    size_t wanted = input_is_terminal() ? sizeof buf : 1;
    ssize_t n;
    do {
        n = ::read(STDIN_FILENO, buf, wanted);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        input_ended = true;
        return false;
    }
    raw_bytes.append(buf, static_cast<size_t>(n));
    return true;
}

[[noreturn]] void end_of_input() {
    if (input_end != nullptr) input_end();
    term_restore();
    std::exit(0);
}

// Decodes as many whole keys as the raw bytes hold. A sequence cut short is
// completed from standard input if its rest arrives within a moment.
void decode_pending() {
    if (raw_bytes.empty()) return;   // the check after every row of a report
    const Charmap* eightbit = term_is_utf8() ? nullptr : &charmap_locale();
    while (!raw_bytes.empty()) {
        size_t used = decode_key(raw_bytes, queue_only, erase_char(), eightbit, keys);
        if (used == 0) {
            if (input_waiting(kEscapeWaitMs) && read_input()) continue;
            used = decode_key(raw_bytes, true, erase_char(), eightbit, keys);
        }
        raw_bytes.erase(0, used);
    }
}

// True when a decoded key waits; reads what standard input has without
// waiting for more. At the end of input no key waits: only a key read that
// would wait ends the program.
bool key_ready() {
    decode_pending();
    while (keys.empty() && kbd_input_open() && input_waiting(0) && read_input()) decode_pending();
    return !keys.empty();
}

// key_ready for the status poll, which a report makes after every row: a
// terminal where it found nothing is looked at again only kQuietPoll later,
// so that rows do not each cost a system call. A Ctrl-Break typed meanwhile
// is seen at the first poll after that.
bool polled_key_ready() {
    if (!keys.empty() || !raw_bytes.empty() || !kbd_input_open() || !input_is_terminal()) return key_ready();
    auto now = std::chrono::steady_clock::now();
    if (now < quiet_until) return false;
    if (key_ready()) return true;
    quiet_until = now + kQuietPoll;
    return false;
}

// Waits until standard input has something to read, or until the screen
// changed behind the program's back (term_changes moved past `seen`).
void wait_input(unsigned seen) {
    sigset_t changing, old;
    sigemptyset(&changing);
    sigaddset(&changing, SIGWINCH);
    sigaddset(&changing, SIGCONT);
    sigprocmask(SIG_BLOCK, &changing, &old);
    struct pollfd p {
        STDIN_FILENO, POLLIN, 0
    };
    while (term_changes() == seen) {
        int r = ppoll(&p, 1, nullptr, &old);
        if (r > 0 || (r < 0 && errno != EINTR)) break;
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void show_size_notice() {
    std::string notice = kTermClearScreen + term_size_notice();
    term_write(notice.data(), notice.size());
    term_flush();
}

// While the terminal is too small, a notice in place of the screen; keys
// typed meanwhile go, but Ctrl-Q ends the program as the end of input does.
void wait_for_screen_room() {
    unsigned seen = term_changes();
    if (queue_only || !term_too_small()) return;
    show_size_notice();
    while (term_too_small()) {
        wait_input(seen);
        if (term_changes() != seen) {
            seen = term_changes();
            if (term_too_small()) show_size_notice();
            continue;
        }
        if (!read_input()) end_of_input();
        decode_pending();
        if (keys.find(kCtrlQ) != std::string::npos) end_of_input();
        keys.clear();
    }
    video_invalidate();
}

// Waits for a key. A resize or a return from a stop since `*seen` redraws
// direct video; with `stop_on_change` it then returns false.
bool wait_key(unsigned* seen, bool stop_on_change) {
    for (;;) {
        wait_for_screen_room();
        if (term_changes() != *seen) {
            *seen = term_changes();
            video_redraw();
            if (stop_on_change) return false;
        }
        if (key_ready()) return true;
        if (!kbd_input_open()) end_of_input();
        term_flush();
        wait_input(*seen);
    }
}

}   // namespace

int dos_getch() {
    term_flush();
    unsigned seen = term_changes();
    wait_key(&seen, false);
    unsigned char key = static_cast<unsigned char>(keys.front());
    keys.erase(0, 1);
    return key;
}

int dos_kbhit() {
    if (!polled_key_ready()) return 0;
    if (keys.front() == 0x03) {
        keys.erase(0, 1);
        if (break_handler != nullptr) break_handler();
        return key_ready() ? 0xff : 0;
    }
    return 0xff;
}

bool dos_waitkey() {
    term_flush();
    return wait_key(&waitkey_seen, true);
}

// Only keys typed ahead at a terminal go: a script's input is never lost.
void dos_flushkb() {
    if (!queue_only && !input_is_terminal()) return;
    while (!queue_only && input_waiting(0) && read_input()) {
    }
    raw_bytes.clear();
    keys.clear();
}

void dos_setbreak(void (*handler)()) {
    break_handler = handler;
    struct sigaction sa {};
    sa.sa_handler = on_sigint;
    sigemptyset(&sa.sa_mask);
    // A write blocked on a slow printer goes on after the break; the report
    // asks whether to abort at its next line instead of failing the write.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
}

void dos_setinputend(void (*handler)()) { input_end = handler; }

bool kbd_input_open() { return !queue_only && !input_ended; }

void kbd_push(const std::string& bytes) { raw_bytes += bytes; }

void kbd_queue_only(bool on) {
    queue_only = on;
    input_ended = false;
    waitkey_seen = term_changes();
    quiet_until = {};
    raw_bytes.clear();
    keys.clear();
}

void kbd_reset() {
    kbd_queue_only(false);
    break_handler = nullptr;
    input_end = nullptr;
}
