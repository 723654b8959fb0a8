// DOS streams over host streams, so that callers get a plain FILE* whose
// ferror, clearerr and fclose work as usual.
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "dos/funcstream.h"
#include "dos/prncommand.h"
#include "dos/prnpipe.h"
#include "dos/textstream.h"

namespace {

// A report to a disk file goes out in blocks of this size: every write(2)
// costs the file system a good deal whatever its size, so few and large.
// The printer takes each row as it comes; its blocks only bound what a
// row without a line end holds back.
constexpr size_t kFileBlock = 1024 * 1024;
constexpr size_t kPrinterBlock = 64 * 1024;

struct HostStream {
    FILE* host;
    bool text;
    bool pipe;
    bool failed;                     // a write went wrong: the close reports it too
    std::unique_ptr<char[]> crlf;    // a block with its line ends, kept for the next
    size_t crlf_room;                // bytes of crlf
    std::unique_ptr<char[]> block;   // the writing stream's buffer
};

bool host_write(HostStream* s, const char* bytes, size_t n) {
    size_t done = s->pipe ? pipe_write(s->host, bytes, n) : std::fwrite(bytes, 1, n, s->host);
    if (done != n) s->failed = true;
    return done == n;
}

// Copies the n bytes to out with a CR before every LF; where the copy
// ends. out has room for 2 n + kCopyAhead bytes.
constexpr size_t kCopyAhead = 16;

char* crlfcopy(char* out, const char* in, size_t n) {
    const char* end = in + n;
#ifdef __SSE2__
    // Sixteen bytes at a time: stored as they are, then the first LF among
    // them made CR LF; what follows it is copied again from there.
    const __m128i feed = _mm_set1_epi8('\n');
    while (end - in >= 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed)));
        if (feeds == 0) {
            in += 16;
            out += 16;
            continue;
        }
        int before = std::countr_zero(feeds);
        out += before;
        *out++ = '\r';
        *out++ = '\n';
        in += before + 1;
    }
#endif
    while (in < end) {
        const char* found = static_cast<const char*>(std::memchr(in, '\n', static_cast<size_t>(end - in)));
        const char* upto = found != nullptr ? found : end;
        std::memcpy(out, in, static_cast<size_t>(upto - in));
        out += upto - in;
        if (found == nullptr) break;
        *out++ = '\r';
        *out++ = '\n';
        in = found + 1;
    }
    return out;
}

ssize_t stream_write(void* cookie, const char* buf, size_t n) {
    HostStream* s = static_cast<HostStream*>(cookie);
    if (!s->text) return host_write(s, buf, n) ? static_cast<ssize_t>(n) : 0;
    // Room for a CR before every byte; it grows only for a larger block.
    if (s->crlf_room < 2 * n + kCopyAhead) {
        s->crlf_room = 2 * n + kCopyAhead;
        s->crlf = std::make_unique_for_overwrite<char[]>(s->crlf_room);
    }
    char* out = crlfcopy(s->crlf.get(), buf, n);
    // A short write is an error: the stream flags it.
    size_t size = static_cast<size_t>(out - s->crlf.get());
    return host_write(s, s->crlf.get(), size) ? static_cast<ssize_t>(n) : 0;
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

FILE* host_stream(FILE* host, bool writing, bool text, HostKind kind) {
    bool pipe = kind == HostKind::kPrinterCommand;
    StreamFunctions functions{.read = nullptr, .write = nullptr, .close = stream_close};
    if (writing) {
        functions.write = stream_write;
        // Each block goes straight to the host, so a write error shows on
        // this stream as soon as its buffer goes out.
        setvbuf(host, nullptr, _IONBF, 0);
    } else {
        functions.read = stream_read;
    }
    HostStream* s = new HostStream{host, text, pipe, false, nullptr, 0, nullptr};
    FILE* stream = open_function_stream(s, writing ? "w" : "r", functions);
    if (stream == nullptr) {
        int saved = errno;
        stream_close(s);
        errno = saved;
    } else if (writing) {
        // Blocks, so that a report takes few system calls; the stream's
        // close frees its block.
        size_t block = kind == HostKind::kFile ? kFileBlock : kPrinterBlock;
        s->block = std::make_unique_for_overwrite<char[]>(block);
        setvbuf(stream, s->block.get(), _IOFBF, block);
    }
    return stream;
}
