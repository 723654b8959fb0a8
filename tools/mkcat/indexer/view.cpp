// mkcat index: views of a medium's bytes (view.h).
#include "mkcat/indexer/view.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "mkcat/language/description.h"

namespace mkcat {

namespace {

// A host file's descriptor, closed with the last view of it.
struct OpenFile {
    int fd;
    explicit OpenFile(int d) : fd(d) {}
    ~OpenFile() { close(fd); }
    // A copy would close the same descriptor a second time, so the object is shared through a
    // pointer and not copied.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

Error unreadable(int why) { return Error(std::string("cannot read: ") + std::strerror(why)); }

View fileview(int fd, uint64_t size) {
    auto file = std::make_shared<OpenFile>(fd);
    View v;
    v.size = size;
    // Each copy of the view holds its own share of `file`, so the descriptor closes when the last
    // copy goes. Reads are bounded by the size found at opening, even if the file grows later.
    v.read = [file, size](uint64_t at, char* out, size_t n) -> size_t {
        if (at >= size) return 0;
        n = static_cast<size_t>(std::min<uint64_t>(n, size - at));
        size_t done = 0;
        while (done < n) {
            ssize_t got = pread(file->fd, out + done, n - done, static_cast<off_t>(at + done));
            // One pread may give less than was asked, so the loop goes on from `done`. An
            // interrupted call is repeated; an error or the end of a shrunken file stops it with a
            // short count.
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        return done;
    };
    return v;
}

// Opens without waiting for a FIFO's writer; the caller checks what it got.
View openview(const std::string& path, int flags, const struct stat* seen) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    // ELOOP comes from O_NOFOLLOW meeting a link where lstat saw a file. Without `seen` it is an
    // ordinary failure and gets the system's message.
    if (fd < 0 && errno == ELOOP && seen != nullptr) throw Error("changed while it was read");
    if (fd < 0) throw unreadable(errno);
    struct stat st;
    if (fstat(fd, &st) != 0) {
        // close may set errno itself, so the reason is kept first.
        int why = errno;
        close(fd);
        throw unreadable(why);
    }
    // Device and inode together name a file. They are taken from the open descriptor, so the file
    // compared is the one that will be read, whatever the path names later.
    bool same = seen == nullptr || (st.st_dev == seen->st_dev && st.st_ino == seen->st_ino);
    if (!S_ISREG(st.st_mode) || !same) {
        close(fd);
        throw Error(same ? "not a regular file" : "changed while it was read");
    }
    return fileview(fd, static_cast<uint64_t>(st.st_size));
}

}   // namespace

View memoryview(std::string_view bytes) {
    View v;
    v.size = bytes.size();
    v.read = [bytes](uint64_t at, char* out, size_t n) -> size_t {
        if (at >= bytes.size()) return 0;
        n = static_cast<size_t>(std::min<uint64_t>(n, bytes.size() - at));
        std::memcpy(out, bytes.data() + at, n);
        return n;
    };
    return v;
}

View rangeview(const View& parent, uint64_t at, uint64_t size) {
    View v;
    // Testing `at` first keeps the subtraction from wrapping. With a parent of 10 bytes, `at` 4
    // and size 100, the range is 6 bytes.
    v.size = at >= parent.size ? 0 : std::min(size, parent.size - at);
    v.read = [parent, at, limit = v.size](uint64_t from, char* out, size_t n) -> size_t {
        if (from >= limit) return 0;
        return parent.read(at + from, out, static_cast<size_t>(std::min<uint64_t>(n, limit - from)));
    };
    return v;
}

View hostview(const std::string& path) { return openview(path, 0, nullptr); }

View hostentryview(const std::string& path, const struct stat& seen) { return openview(path, O_NOFOLLOW, &seen); }

std::string viewbytes(const View& v, uint64_t at, size_t n) {
    std::string out(n, '\0');
    // For n = 0 `read` is not called, so a view that has none set still gives an empty string.
    size_t got = n == 0 ? 0 : v.read(at, out.data(), n);
    if (got < n) {
        throw Error("cannot read " + std::to_string(n) + " bytes at offset " + std::to_string(at) + " of " +
                    std::to_string(v.size));
    }
    return out;
}

std::string viewbytes(const View& v) { return viewbytes(v, 0, static_cast<size_t>(v.size)); }

}   // namespace mkcat
