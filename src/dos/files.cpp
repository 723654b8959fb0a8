// Opening and closing DOS files.
#include "dos/files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/drivemap.h"

namespace {

struct OpenMode {
    char host[4];   // the binary mode for the host stream
    bool writing;
    bool text;
};

// "r", "w", "a" with "b" for binary and "+" (binary only).
bool parse_mode(const char* mode, OpenMode* m) {
    if (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a') return false;
    m->writing = mode[0] != 'r';
    m->text = std::strchr(mode, 'b') == nullptr;
    bool update = std::strchr(mode, '+') != nullptr;
    if (m->text && update) return false;
    m->host[0] = mode[0];
    m->host[1] = 'b';
    m->host[2] = update ? '+' : '\0';
    m->host[3] = '\0';
    return true;
}

bool is_directory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Host path of a DOS file name; false (errno set) when there is none.
bool host_file(const char* name, std::string* path) {
    *path = dos_hostpath(name);
    if (path->empty()) {
        errno = ENOENT;
        return false;
    }
    if (is_directory(*path)) {
        errno = EISDIR;
        return false;
    }
    return true;
}

}  // namespace

FILE* dos_fopen(const char* name, const char* mode) {
    OpenMode m;
    if (!parse_mode(mode, &m)) {
        errno = EINVAL;
        return nullptr;
    }
    if (is_printer(name)) {
        if (m.writing) return printer_open(m.text);
        errno = EACCES;
        return nullptr;
    }
    std::string path;
    if (!host_file(name, &path)) return nullptr;
    FILE* host = std::fopen(path.c_str(), m.host);
    if (host == nullptr || !m.text) return host;
    return host_stream(host, m.writing, true, false);
}

int dos_fclose(FILE* stream) { return std::fclose(stream) == 0 ? 0 : EOF; }
