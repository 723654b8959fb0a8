// The printer command (TALBRICK_PRN "|command"): /bin/sh runs it with the
// report on its input, and what it writes itself is kept aside, never shown
// over the screen; when it fails, its last line tells the user why.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "dos/drivemap.h"
#include "dos/files.h"
#include "dos/terminal.h"

namespace {

// The one command that may run at a time: its process and its output.
struct Command {
    pid_t pid = -1;
    FILE* said = nullptr;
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

[[noreturn]] void run_command(const char* command, int input, int said) {
    dup2(input, STDIN_FILENO);
    dup2(said, STDOUT_FILENO);
    dup2(said, STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    _exit(127);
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
    FILE* input = pid > 0 ? fdopen(fds[1], "w") : nullptr;
    if (input == nullptr) {
        close(fds[1]);
        if (pid > 0) waitpid(pid, nullptr, 0);
        std::fclose(said);
        return nullptr;
    }
    running = {pid, said};
    return input;
}

bool printer_command_close(FILE* input) {
    bool closed = std::fclose(input) == 0;
    int status = 0;
    while (waitpid(running.pid, &status, 0) < 0 && errno == EINTR) {
    }
    bool ok = closed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) last_error = last_line(running.said);
    std::fclose(running.said);
    running = Command{};
    return ok;
}

std::string dos_printer_error() { return last_error; }
