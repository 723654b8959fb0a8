#include "dos/ending.h"
#include "dos/tempfile.h"
#include "dos/terminal.h"

#include <csignal>

namespace {

// Signals whose default ends the program.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                  SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

void leave_on_signal(int sig) {
    temp_remove_pending();
    term_give_back();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}   // namespace

void ending_signals() {
    struct sigaction sa {};
    sa.sa_handler = leave_on_signal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (int sig : kEndingSignals) {
        // One ignored when the program started (nohup's SIGHUP, a SIGXFSZ
        // that makes a write fail instead) stays ignored.
        struct sigaction found {};
        if (sigaction(sig, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
    }
}
