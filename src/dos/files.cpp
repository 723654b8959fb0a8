// Opening and closing DOS files.
#include "dos/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/hostfile.h"
#include "dos/printer.h"
#include "dos/prncode.h"
#include "dos/resolve.h"
#include "dos/textstream.h"

namespace {

struct OpenMode {
    char host[4];   // the binary mode for the host stream
    int flags;      // for opening it
    bool writing;
    bool text;
};

// "r", "w", "a" with "b" for binary and "+" (binary only).
bool parse_mode(const char* mode, OpenMode* m) {
    // Only the first letter picks the kind of open: "wb+" and "w+b" both give host mode "wb+" with
    // O_RDWR, O_CREAT and O_TRUNC.
    if (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a') return false;
    m->writing = mode[0] != 'r';
    m->text = std::strchr(mode, 'b') == nullptr;
    bool update = std::strchr(mode, '+') != nullptr;
    if (m->text && update) return false;
    m->host[0] = mode[0];
    m->host[1] = 'b';
    m->host[2] = update ? '+' : '\0';
    m->host[3] = '\0';
    m->flags = update ? O_RDWR : m->writing ? O_WRONLY : O_RDONLY;
    if (m->writing) m->flags |= O_CREAT | (mode[0] == 'w' ? O_TRUNC : O_APPEND);
    return true;
}

// True for what an input file may be: a regular file or a FIFO. A device
// would never end (/dev/zero) or would wait for ever (a terminal).
bool input_kind(FILE* host) {
    struct stat st;
    return fstat(fileno(host), &st) == 0 && (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode));
}

FILE* open_input(const std::string& path) {
    FILE* host = host_openread(path);
    if (host == nullptr || input_kind(host)) return host;
    std::fclose(host);
    errno = ENODEV;
    return nullptr;
}

FILE* open_host(const std::string& path, const OpenMode& m, bool input) {
    if (m.flags == O_RDONLY) return input ? open_input(path) : host_openread(path);
    int fd = host_openwrite(path, m.flags);
    if (fd < 0) return nullptr;
    FILE* host = fdopen(fd, m.host);
    if (host == nullptr) close(fd);
    return host;
}

FILE* open_named(const char* name, const char* mode, bool input) {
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
    std::string path = dos_hostpath(name);
    if (path.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    FILE* host = open_host(path, m, input);
    if (host == nullptr || !m.text) return host;
    return host_stream(host, m.writing, true, HostKind::kFile);
}

}   // namespace

FILE* dos_fopen(const char* name, const char* mode) { return open_named(name, mode, false); }

FILE* dos_fopeninput(const char* name, const char* mode) {
    if (mode[0] != 'r' || std::strchr(mode, '+') != nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    return open_named(name, mode, true);
}

int dos_fclose(FILE* stream) {
    prncode_closing(stream);
    return std::fclose(stream) == 0 ? 0 : EOF;
}
