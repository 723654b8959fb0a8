// Tests: a temporary host directory mapped as a drive while the test runs.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dos/drives.h"

// The bytes of a host file ("" when it cannot be read).
inline std::string read_host_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A character device at `p` that takes whatever is written to it: a node of
// the null device where the test may make one (root), else a symbolic link
// to /dev/null, which nobody else can replace. Faulty code that replaced
// the device so replaces only this node.
inline void make_null_device(const std::filesystem::path& p) {
    if (mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) symlink("/dev/null", p.c_str());
}

struct TempDrive {
    std::filesystem::path root;

    // Maps the directory as `letter`; `more` adds entries to the map
    // (";F=/dev" for instance).
    explicit TempDrive(char letter = 'C', const std::string& more = "") {
        char tmpl[] = "/tmp/talbrickXXXXXX";
        root = mkdtemp(tmpl);
        std::string map = std::string(1, letter) + "=" + root.string() + more;
        setenv("TALBRICK_DRIVES", map.c_str(), 1);
        dos_resetdrives();
    }
    ~TempDrive() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
        unsetenv("TALBRICK_DRIVES");
        dos_resetdrives();
    }
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    std::filesystem::path path(const std::string& rel) const { return root / rel; }

    void write(const std::string& rel, const std::string& bytes) const {
        std::filesystem::create_directories(path(rel).parent_path());
        std::ofstream(path(rel), std::ios::binary) << bytes;
    }

    std::string read(const std::string& rel) const { return read_host_file(path(rel)); }

    bool exists(const std::string& rel) const { return std::filesystem::exists(path(rel)); }

    // Number of entries in the drive's root folder.
    long entries() const {
        long n = 0;
        for (auto it = std::filesystem::directory_iterator(root); it != std::filesystem::directory_iterator(); ++it)
            ++n;
        return n;
    }
};
