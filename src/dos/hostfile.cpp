#include "dos/hostfile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Every open is made with O_NONBLOCK, so that a FIFO never holds it up;
// once open, the file is read and written the ordinary way.
int blocking(int fd) {
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

int close_with_error(int fd, int error) {
    close(fd);
    errno = error;
    return -1;
}

FILE* refused(int fd, int error) {
    close_with_error(fd, error);
    return nullptr;
}

// True when a FIFO open for reading has a writer, or bytes that one left.
// Reading it to find out may take a byte that arrived meanwhile: *first.
bool has_writer(int fd, int* first) {
    struct pollfd p {
        fd, POLLIN, 0
    };
    if (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) return true;
    unsigned char byte;
    ssize_t n = read(fd, &byte, 1);
    if (n == 1) *first = byte;
    return n == 1 || (n < 0 && errno == EAGAIN);
}

}   // namespace

void host_openstdio() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // The lowest free descriptor is this one.
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", O_RDWR);
    }
}

FILE* host_openread(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    int first = EOF;
    if (fstat(fd, &st) != 0) return refused(fd, errno);
    if (S_ISDIR(st.st_mode)) return refused(fd, EISDIR);
    if (S_ISFIFO(st.st_mode) && !has_writer(fd, &first)) return refused(fd, ENOENT);
    FILE* fp = fdopen(blocking(fd), "rb");
    if (fp == nullptr) return refused(fd, errno);
    if (first != EOF) std::ungetc(first, fp);
    return fp;
}

int host_openwrite(const std::string& path, int flags) {
    int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0) return close_with_error(fd, errno);
    if (S_ISBLK(st.st_mode)) return close_with_error(fd, ENOTSUP);
    if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) return close_with_error(fd, ENXIO);
    return blocking(fd);
}

bool host_replaceable(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}
