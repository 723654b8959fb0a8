// The printer command (TALBRICK_PRN "|command"): /bin/sh runs it with the
// report on its input (prnpipe.cpp), and what it writes itself is kept
// aside, never shown over the screen; when it fails, its last line tells
// the user why. Its output given up, it is ended if it does not end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include "dos/keyboard.h"
#include "dos/prncommand.h"
#include "dos/prnpipe.h"
#include "dos/terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
std::chrono::milliseconds grace = kPrinterGrace;

// The one command that may run at a time: its process (and process group),
// its output, and whether the user gave up what it has not taken yet.
struct Command {
    pid_t pid = -1;
    FILE* said = nullptr;
    bool given_up = false;
};

Command running;
std::string last_error;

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

// A command whose output was given up gets the grace to end, then SIGTERM,
// then SIGKILL.
void end_given_up(int* status) {
    if (ended_within(grace, status)) return;
    signal_command(SIGTERM);
    if (ended_within(grace, status)) return;
    signal_command(SIGKILL);
    while (waitpid(running.pid, status, 0) < 0 && errno == EINTR) {
    }
}

// Waits for the command to end after its input closed. A key or a signal
// meanwhile lets the stall handler ask, as while a write waits; given up, the
// command is ended.
void wait_for_end(int* status) {
    constexpr struct timespec kTick { 0, 20'000'000 };   // to see it end
    sigset_t interrupt, old;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &old);
    while (!ended_within(Clock::duration::zero(), status)) {
        term_flush();
        struct pollfd p {
            STDIN_FILENO, POLLIN, 0
        };
        int r = ppoll(&p, kbd_input_open() ? 1 : 0, &kTick, &old);
        if (r != 0 && printer_stalled()) break;
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (running.given_up) end_given_up(status);
}

}   // namespace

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

void dos_printer_giveup() {
    if (running.pid > 0) running.given_up = true;
}

bool printer_given_up() { return running.given_up; }

std::chrono::milliseconds printer_grace() { return grace; }

void printer_setgrace(std::chrono::milliseconds new_grace) { grace = new_grace; }

std::string dos_printer_error() { return last_error; }
