#include "dos/keyboard.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "dos/keydecode.h"
#include "dos/terminal.h"

namespace {

constexpr int kEscapeWaitMs = 50;

std::string raw_bytes;   // from the terminal, not decoded yet
std::string keys;        // decoded DOS key bytes
bool queue_only = false;
void (*break_handler)() = nullptr;
void (*input_end)() = nullptr;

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
    struct pollfd p{STDIN_FILENO, POLLIN, 0};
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
    if (n <= 0) return false;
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
    while (!raw_bytes.empty()) {
        size_t used = decode_key(raw_bytes, queue_only, erase_char(), keys);
        if (used == 0) {
            if (input_waiting(kEscapeWaitMs) && read_input()) continue;
            used = decode_key(raw_bytes, true, erase_char(), keys);
        }
        raw_bytes.erase(0, used);
    }
}

// Makes sure at least one key is decoded; waits when `wait` is set.
bool key_available(bool wait) {
    decode_pending();
    while (keys.empty()) {
        if (queue_only) {
            if (wait) end_of_input();
            return false;
        }
        if (!wait && !input_waiting(0)) return false;
        term_flush();
        if (!read_input()) end_of_input();
        decode_pending();
    }
    return true;
}

}  // namespace

int dos_getch() {
    term_flush();
    key_available(true);
    unsigned char key = static_cast<unsigned char>(keys.front());
    keys.erase(0, 1);
    return key;
}

int dos_kbhit() {
    if (!key_available(false)) return 0;
    if (keys.front() == 0x03) {
        keys.erase(0, 1);
        if (break_handler != nullptr) break_handler();
        return key_available(false) ? 0xff : 0;
    }
    return 0xff;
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
    struct sigaction sa{};
    sa.sa_handler = on_sigint;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
}

void dos_setinputend(void (*handler)()) { input_end = handler; }

void kbd_push(const std::string& bytes) { raw_bytes += bytes; }

void kbd_queue_only(bool on) {
    queue_only = on;
    raw_bytes.clear();
    keys.clear();
}
