#include "dos/exec.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>

#include "dos/terminal.h"
#include "dos/video.h"

namespace {

const char* shell_path() {
    for (const char* var : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0') return value;
    }
    return "/bin/sh";
}

// The child's side: the pipe closes on a successful exec; a failed one
// sends its errno down the pipe first.
[[noreturn]] void run_shell(const char* path, int report_fd) {
    execl(path, path, static_cast<char*>(nullptr));
    int error = errno;
    (void)!write(report_fd, &error, sizeof error);
    _exit(127);
}

// True when the child got as far as running the shell.
bool shell_started(int report_fd) {
    int error = 0;
    ssize_t n;
    do {
        n = read(report_fd, &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    return n == 0;
}

void wait_for(pid_t child) {
    int status;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}   // namespace

int dos_shell() {
    const char* path = shell_path();
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return 1;
    term_restore();
    pid_t child = fork();
    if (child == 0) run_shell(path, report[1]);
    close(report[1]);
    bool started = child > 0 && shell_started(report[0]);
    close(report[0]);
    if (child > 0) wait_for(child);
    term_resume();
    // The shell wrote over whatever the renderer left on the terminal.
    video_invalidate();
    return started ? 0 : 1;
}
