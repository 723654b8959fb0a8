// Tests that run a host program skip where it is missing, naming it and the
// Debian package that has it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// True when `command` is on the PATH or in /usr/sbin or /sbin, where
// mkfs.fat lives.
inline bool hosttool_found(const std::string& command) {
    const char* env = std::getenv("PATH");
    std::string dirs = std::string(env != nullptr ? env : "") + ":/usr/sbin:/sbin";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + command).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// In a test body or SetUp: skips the test when the command is missing.
#define SKIP_WITHOUT_TOOL(command, package) \
    if (!hosttool_found(command)) GTEST_SKIP() << command << " not found (Debian package " << package << ")"
