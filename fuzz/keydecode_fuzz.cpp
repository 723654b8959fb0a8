// The key decoder on arbitrary terminal bytes: the first byte chooses the
// erase character and the locale's character set (UTF-8, ISO-8859-1 or
// ASCII), the rest is decoded
// key by key as the keyboard does. Each step must stay within its input,
// consume at least one byte when all of it has come, and give one key: one
// byte other than NUL, or NUL and a scan code (nothing only for an escape
// sequence it does not know, for UTF-8 that is broken or names no PC
// character, and for a byte of an 8-bit set that the PC set lacks). Built with the library's assertions, an index past
// the end of the bytes is a finding too.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dos/keydecode.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& bytes) {
    std::fprintf(stderr, "%s at %zu bytes:", what, bytes.size());
    for (unsigned char c : bytes) std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

void expect_one_key(const std::string& bytes, const std::string& keys) {
    if (keys.size() == 1 && keys[0] != '\0') return;
    if (keys.size() == 2 && keys[0] == '\0') return;
    auto first = static_cast<unsigned char>(bytes[0]);
    if (keys.empty() && (first == 0x1b || first >= 0x80)) return;
    fail("not one key", bytes);
}

// Decodes the key at the front; the bytes it took.
size_t step(const std::string& bytes, int erase, const Charmap* eightbit) {
    std::string keys;
    size_t partial = decode_key(bytes, false, erase, eightbit, keys);
    if (partial > bytes.size()) fail("read past its input", bytes);
    if (partial > 0) {
        expect_one_key(bytes, keys);
        return partial;
    }
    if (!keys.empty()) fail("a key from bytes it did not take", bytes);
    size_t used = decode_key(bytes, true, erase, eightbit, keys);
    if (used == 0) fail("no progress on complete input", bytes);
    if (used > bytes.size()) fail("read past its input", bytes);
    expect_one_key(bytes, keys);
    return used;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int erases[] = {0x7f, 0x08, 0x17, -1};
    int erase = erases[data[0] & 3];
    static const Charmap latin1 = charmap_make("ISO-8859-1");
    static const Charmap ascii = charmap_make("ANSI_X3.4-1968");
    const Charmap* sets[] = {nullptr, &latin1, &ascii, nullptr};
    const Charmap* eightbit = sets[(data[0] >> 2) & 3];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!bytes.empty()) bytes.erase(0, step(bytes, erase, eightbit));
    return 0;
}
