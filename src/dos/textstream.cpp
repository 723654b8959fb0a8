// DOS streams over host streams, so that callers get a plain FILE* whose
// ferror, clearerr and fclose work as usual.
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "dos/funcstream.h"
#include "dos/prncommand.h"
#include "dos/prnpipe.h"
#include "dos/textstream.h"

namespace {

// A report to a disk file goes out in blocks of this size.
constexpr size_t kBlock = 64 * 1024;

struct HostStream {
    FILE* host;
    bool text;
    bool pipe;
    bool failed;                     // a write went wrong: the close reports it too
    std::vector<char> crlf;          // a block with its line ends, kept for the next
    std::unique_ptr<char[]> block;   // the writing stream's buffer
};

bool host_write(HostStream* s, const char* bytes, size_t n) {
    size_t done = s->pipe ? pipe_write(s->host, bytes, n) : std::fwrite(bytes, 1, n, s->host);
    if (done != n) s->failed = true;
    return done == n;
}

ssize_t stream_write(void* cookie, const char* buf, size_t n) {
    HostStream* s = static_cast<HostStream*>(cookie);
    if (!s->text) return host_write(s, buf, n) ? static_cast<ssize_t>(n) : 0;
    // Room for a CR before every byte; it grows only for a larger block.
    if (s->crlf.size() < 2 * n) s->crlf.resize(2 * n);
    char* out = s->crlf.data();
    for (const char *at = buf, *end = buf + n; at < end;) {
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        const char* upto = feed != nullptr ? feed : end;
        std::memcpy(out, at, static_cast<size_t>(upto - at));
        out += upto - at;
        if (feed == nullptr) break;
        *out++ = '\r';
        *out++ = '\n';
        at = feed + 1;
    }
    // A short write is an error: the stream flags it.
    size_t size = static_cast<size_t>(out - s->crlf.data());
    return host_write(s, s->crlf.data(), size) ? static_cast<ssize_t>(n) : 0;
}

// Text reading drops the CR of each CR LF; a lone CR stays.
ssize_t stream_read(void* cookie, char* buf, size_t n) {
    const HostStream* s = static_cast<HostStream*>(cookie);
    size_t got = 0;
    while (got < n) {
        int c = std::getc(s->host);
        if (c == EOF) break;
        if (c == '\r' && s->text) {
            int next = std::getc(s->host);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                std::ungetc(next, s->host);
            }
        }
        buf[got++] = static_cast<char>(c);
    }
    if (got == 0 && std::ferror(s->host)) return -1;
    return static_cast<ssize_t>(got);
}

int stream_close(void* cookie) {
    HostStream* s = static_cast<HostStream*>(cookie);
    // The printer command failing means the report did not arrive.
    bool closed = s->pipe ? printer_command_close(s->host) : std::fclose(s->host) == 0;
    bool ok = closed && !s->failed;
    delete s;
    return ok ? 0 : -1;
}

}   // namespace

FILE* host_stream(FILE* host, bool writing, bool text, bool pipe) {
    StreamFunctions functions{.read = nullptr, .write = nullptr, .close = stream_close};
    if (writing) {
        functions.write = stream_write;
        // Each block goes straight to the host, so a write error shows on
        // this stream as soon as its buffer goes out.
        setvbuf(host, nullptr, _IONBF, 0);
    } else {
        functions.read = stream_read;
    }
    HostStream* s = new HostStream{host, text, pipe, false, {}, nullptr};
    FILE* stream = open_function_stream(s, writing ? "w" : "r", functions);
    if (stream == nullptr) {
        int saved = errno;
        stream_close(s);
        errno = saved;
    } else if (writing) {
        // Large blocks, so that a report takes few system calls; the
        // printer asks for its rows sooner. The stream's close frees it.
        s->block = std::make_unique<char[]>(kBlock);
        setvbuf(stream, s->block.get(), _IOFBF, kBlock);
    }
    return stream;
}
