// The printer command (TALBRICK_PRN "|command"): /bin/sh runs it with the
// report on its input, and what it writes itself is kept aside, never shown
// over the screen; when it fails, its last line tells the user why.
//
// A command that stops reading must not freeze the program: its pipe does
// not block, and while it takes nothing the keyboard and Ctrl-Break are
// still watched, so that the user can give the output up.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "dos/drivemap.h"
#include "dos/files.h"
#include "dos/keyboard.h"
#include "dos/terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
// What a command is given once the user gave its output up: to take the
// control bytes, then to end after its input closed, then after SIGTERM.
constexpr auto kGrace = std::chrono::seconds(1);

// The one command that may run at a time: its process (and process group),
// its output, and whether the user gave up what it has not taken yet.
struct Command {
    pid_t pid = -1;
    FILE* said = nullptr;
    bool given_up = false;
};

Command running;
std::string last_error;
bool (*stalled)() = nullptr;

// The last line with something on it.
std::string last_line(FILE* said) {
    std::rewind(said);
    std::string line, last;
    for (int c; (c = std::getc(said)) != EOF;) {
        if (c != '\n') {
            if (c != '\r') line.push_back(static_cast<char>(c));
            continue;
        }
        if (line.find_first_not_of(" \t") != std::string::npos) last = line;
        line.clear();
    }
    return line.find_first_not_of(" \t") != std::string::npos ? line : last;
}

// In a process group of its own, so that ending it ends what it started.
[[noreturn]] void run_command(const char* command, int input, int said) {
    setpgid(0, 0);
    dup2(input, STDIN_FILENO);
    dup2(said, STDOUT_FILENO);
    dup2(said, STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    _exit(127);
}

// Waits until the pipe takes more: true. While it waits, every key and
// every signal lets `stalled` ask the user; false once they gave up.
bool wait_for_room(int fd) {
    sigset_t interrupt, old;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &old);
    for (;;) {
        if (stalled != nullptr && stalled()) {
            running.given_up = true;
            break;
        }
        term_flush();
        struct pollfd p[2] = {{fd, POLLOUT, 0}, {STDIN_FILENO, POLLIN, 0}};
        // SIGINT comes through only inside the wait, so none is missed.
        if (ppoll(p, kbd_input_open() ? 2 : 1, nullptr, &old) > 0 && p[0].revents != 0) break;
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return !running.given_up;
}

bool room_before(int fd, Clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 0) return false;
        struct pollfd p{fd, POLLOUT, 0};
        int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r >= 0 || errno != EINTR) return r > 0;
    }
}

// The pipe took no more for now: true to try again, false to drop the
// rest. Given up, only control bytes are still sent, within a second.
bool wait_or_drop(int fd, std::optional<Clock::time_point>* deadline) {
    if (!running.given_up && wait_for_room(fd)) return true;
    if (!control_bytes_now()) return false;
    if (!*deadline) *deadline = Clock::now() + kGrace;
    return room_before(fd, **deadline);
}

// The bytes written, or dropped once the output was given up; fewer only
// when the pipe failed (errno says why).
size_t write_all(int fd, const char* bytes, size_t n) {
    std::optional<Clock::time_point> deadline;
    size_t done = 0;
    while (done < n) {
        if (running.given_up && !control_bytes_now()) return n;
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

bool ended_within(Clock::duration wait, int* status) {
    Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        pid_t r = waitpid(running.pid, status, WNOHANG);
        if (r == running.pid || (r < 0 && errno != EINTR)) return true;
        if (Clock::now() >= deadline) return false;
        usleep(10000);
    }
}

void signal_command(int sig) {
    if (kill(-running.pid, sig) != 0) kill(running.pid, sig);
}

// A command whose output was given up gets a second to end, then SIGTERM,
// then SIGKILL.
void end_given_up(int* status) {
    if (ended_within(kGrace, status)) return;
    signal_command(SIGTERM);
    if (ended_within(kGrace, status)) return;
    signal_command(SIGKILL);
    while (waitpid(running.pid, status, 0) < 0 && errno == EINTR) {
    }
}

// Waits for the command to end after its input closed. A key or a signal
// meanwhile lets `stalled` ask, as while a write waits; given up, the
// command is ended.
void wait_for_end(int* status) {
    constexpr struct timespec kTick{0, 20'000'000};   // to see it end
    sigset_t interrupt, old;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &old);
    while (!ended_within(Clock::duration::zero(), status)) {
        term_flush();
        struct pollfd p{STDIN_FILENO, POLLIN, 0};
        int r = ppoll(&p, kbd_input_open() ? 1 : 0, &kTick, &old);
        if (r != 0 && stalled != nullptr && stalled()) {
            running.given_up = true;
            break;
        }
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (running.given_up) end_given_up(status);
}

}  // namespace

FILE* printer_command_start(const char* command) {
    if (running.pid > 0) {
        errno = EBUSY;
        return nullptr;
    }
    last_error.clear();
    FILE* said = std::tmpfile();
    int fds[2];
    if (said == nullptr || pipe2(fds, O_CLOEXEC) != 0) {
        if (said != nullptr) std::fclose(said);
        return nullptr;
    }
    // The screen is up to date before the command starts.
    term_flush();
    pid_t pid = fork();
    if (pid == 0) run_command(command, fds[0], fileno(said));
    close(fds[0]);
    if (pid > 0) setpgid(pid, pid);
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    FILE* input = pid > 0 ? fdopen(fds[1], "w") : nullptr;
    if (input == nullptr) {
        close(fds[1]);
        if (pid > 0) waitpid(pid, nullptr, 0);
        std::fclose(said);
        return nullptr;
    }
    running = {pid, said, false};
    return input;
}

size_t pipe_write(FILE* pipe, const char* bytes, size_t n) {
    sigset_t sigpipe, old;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe, &old);
    size_t done = write_all(fileno(pipe), bytes, n);
    if (done < n && errno == EPIPE && !sigismember(&old, SIGPIPE)) {
        // Take the signal that the broken pipe raised while it was held.
        const struct timespec now{};
        sigtimedwait(&sigpipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return done;
}

// Given up, how the command ends tells nothing about the report.
bool printer_command_close(FILE* input) {
    bool closed = std::fclose(input) == 0;
    int status = 0;
    if (running.given_up) {
        end_given_up(&status);
    } else {
        wait_for_end(&status);
    }
    bool ok = running.given_up || (closed && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!ok) last_error = last_line(running.said);
    std::fclose(running.said);
    running = Command{};
    return ok;
}

void dos_setprinterstall(bool (*handler)()) { stalled = handler; }

void dos_printer_giveup() {
    if (running.pid > 0) running.given_up = true;
}

std::string dos_printer_error() { return last_error; }
