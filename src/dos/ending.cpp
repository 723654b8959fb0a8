#include "dos/ending.h"
#include "dos/tempfile.h"
#include "dos/terminal.h"

#include <csignal>

namespace {

// Signals whose default ends the program.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                  SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

void leave_on_signal(int sig) {
    temp_remove_pending();
    term_give_back();
    std::signal(sig, SIG_DFL);
    // The signal is blocked until this handler returns, so the default restored above ends the
    // program then.
    std::raise(sig);
}

// A file that reaches the size limit (ulimit -f) is like a full disk: its
// write fails (EFBIG) and the output error says so. A handler rather than
// ignoring the signal, so that programs started later get it as usual.
void file_too_large(int) {}

// One ignored when the program started (nohup's SIGHUP, a SIGXFSZ that
// makes a write fail instead) stays ignored.
bool ignored_at_start(int sig) {
    struct sigaction found {};
    return sigaction(sig, nullptr, &found) == 0 && found.sa_handler == SIG_IGN;
}

}   // namespace

void ending_signals() {
    struct sigaction sa {};
    sa.sa_handler = leave_on_signal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int sig : kEndingSignals) {
        if (!ignored_at_start(sig)) sigaction(sig, &sa, nullptr);
    }
    sa.sa_handler = file_too_large;
    if (!ignored_at_start(SIGXFSZ)) sigaction(SIGXFSZ, &sa, nullptr);
}
