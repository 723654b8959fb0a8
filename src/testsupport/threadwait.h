// Waiting for a thread to be inside a system call, so that a test signals
// it in the state it means to test, however loaded the machine is.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

// True once thread `tid` of this process sleeps in system call `number`
// (SYS_write, SYS_ppoll, ...), as /proc shows it; false when that has not
// happened within `limit`.
inline bool wait_in_syscall(pid_t tid, long number, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    std::string where = "/proc/self/task/" + std::to_string(tid) + "/syscall";
    auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        long current = -1;
        std::ifstream(where) >> current;
        if (current == number) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}
