#include "dos/exec.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>

#include "dos/terminal.h"

namespace {

const char* shell_path() {
    for (const char* var : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0') return value;
    }
    return "/bin/sh";
}

}  // namespace

int dos_shell() {
    const char* path = shell_path();
    if (access(path, X_OK) != 0) return 1;
    term_restore();
    pid_t child = fork();
    if (child == 0) {
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child > 0) {
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    term_resume();
    bool ran = child > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
    return ran ? 0 : 1;
}
