// Feeding the printer command's pipe. A command that stops reading must
// not freeze the program: the pipe does not block, and while it takes
// nothing the keyboard and Ctrl-Break are still watched, so that the user
// can give the output up.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>

#include "dos/hooks.h"
#include "dos/keyboard.h"
#include "dos/prncode.h"
#include "dos/prncommand.h"
#include "dos/prnpipe.h"
#include "dos/terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

bool (*stalled)() = nullptr;

// Waits until the pipe takes more: true. While it waits, every key and
// every signal lets `stalled` ask the user; false once they gave up.
bool pipe_wait_for_room(int fd) {
    sigset_t interrupt, old;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &old);
    for (;;) {
        if (printer_stalled()) break;
        term_flush();
        struct pollfd p[2] = {{fd, POLLOUT, 0}, {STDIN_FILENO, POLLIN, 0}};
        // SIGINT comes through only inside the wait, so none is missed.
        if (ppoll(p, kbd_input_open() ? 2 : 1, nullptr, &old) > 0 && p[0].revents != 0) break;
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return !printer_given_up();
}

bool room_before(int fd, Clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 0) return false;
        struct pollfd p {
            fd, POLLOUT, 0
        };
        int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r >= 0 || errno != EINTR) return r > 0;
    }
}

// The pipe took no more for now: true to try again, false to drop the
// rest. Given up, only control bytes are still sent, within the grace.
bool wait_or_drop(int fd, std::optional<Clock::time_point>* deadline) {
    if (!printer_given_up() && pipe_wait_for_room(fd)) return true;
    if (!control_bytes_now()) return false;
    if (!*deadline) *deadline = Clock::now() + printer_grace();
    return room_before(fd, **deadline);
}

// The bytes written, or dropped once the output was given up; fewer only
// when the pipe failed (errno says why).
size_t pipe_write_all(int fd, const char* bytes, size_t n) {
    std::optional<Clock::time_point> deadline;
    size_t done = 0;
    while (done < n) {
        if (printer_given_up() && !control_bytes_now()) return n;
        ssize_t w = ::write(fd, bytes + done, n - done);
        if (w > 0) {
            done += static_cast<size_t>(w);
        } else if (w < 0 && errno == EAGAIN) {
            if (!wait_or_drop(fd, &deadline)) return n;
        } else if (w == 0 || errno != EINTR) {
            return done;
        }
    }
    return done;
}

}   // namespace

size_t pipe_write(FILE* pipe, const char* bytes, size_t n) {
    sigset_t sigpipe, old;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe, &old);
    size_t done = pipe_write_all(fileno(pipe), bytes, n);
    if (done < n && errno == EPIPE && !sigismember(&old, SIGPIPE)) {
        // Take the signal that the broken pipe raised while it was held.
        const struct timespec now {};
        sigtimedwait(&sigpipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return done;
}

bool printer_stalled() {
    if (stalled != nullptr && stalled()) dos_printer_giveup();
    return printer_given_up();
}

void dos_setprinterstall(bool (*handler)()) { stalled = handler; }
