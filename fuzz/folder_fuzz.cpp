// The folder reader of mkcat index on a tree built from the input, so that
// host names of any bytes and .ARC files of any contents are fuzzed. The
// input is a run of records: a path ending in NUL (one ending in "/" is a
// folder; "." and ".." are left out), a 16-bit little-endian length and
// that many bytes of the file. The first record names the folder that
// stands for the disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "harness.h"
#include "mkcat/indexer/folder.h"
#include "mkcat/language/description.h"

namespace {

struct Record {
    std::string_view path, bytes;
};

// The record at `at`, which moves past it; false at the end of the input.
bool nextrecord(std::string_view in, size_t& at, Record& r) {
    size_t end = in.find('\0', at);
    if (end == std::string_view::npos || end + 3 > in.size()) return false;
    r.path = in.substr(at, end - at);
    size_t length = static_cast<uint8_t>(in[end + 1]) | static_cast<uint8_t>(in[end + 2]) << 8;
    r.bytes = in.substr(end + 3, length);
    at = end + 3 + r.bytes.size();
    return true;
}

// The host path of a record's path below `root`, with every folder on the
// way made; "" when nothing of it is left.
std::string made(const std::string& root, std::string_view path) {
    std::string host = root;
    for (size_t start = 0; start < path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, std::min<size_t>(end - start, NAME_MAX));
        if (!part.empty() && part != "." && part != "..") {
            if (host != root) mkdir(host.c_str(), 0700);
            host += "/" + std::string(part);
        }
        start = end + 1;
    }
    return host == root ? "" : host;
}

void write(const std::string& host, std::string_view path, std::string_view bytes) {
    if (path.back() == '/') {
        mkdir(host.c_str(), 0700);
        return;
    }
    int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    (void)written;   // a file cut short is input as good as another
    close(fd);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string base = fuzz_folder() + "/disk";
    size_t at = 0;
    Record r;
    if (!nextrecord(in, at, r)) return 0;
    std::filesystem::create_directory(base);
    std::string disk = made(base, r.path);
    if (disk.empty()) disk = base + "/DISK";
    mkdir(disk.c_str(), 0700);
    while (nextrecord(in, at, r)) {
        std::string host = made(disk, r.path);
        if (!host.empty()) write(host, r.path, r.bytes);
    }
    try {
        mkcat::readfolder(disk);
    } catch (const mkcat::Error&) {
    }
    std::filesystem::remove_all(base);
    return 0;
}
