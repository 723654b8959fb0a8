#include "dos/charmap.h"

#include <iconv.h>
#include <langinfo.h>

#include <cstring>

#include "dos/cp437.h"
#include "dos/terminal.h"

namespace {

constexpr unsigned char kFirstBox = 0xb3;   // the box-drawing run of the PC set
constexpr unsigned char kLastBox = 0xda;

// A box-drawing character as plain ASCII lines and corners.
const char* boxline(unsigned char c) {
    if (c == 0xc4 || c == 0xcd) return "-";
    if (c == 0xb3 || c == 0xba) return "|";
    return "+";
}

bool controlfree(const std::string& bytes) {
    for (char b : bytes) {
        unsigned char u = static_cast<unsigned char>(b);
        if (u < 0x20 || u == 0x7f) return false;
    }
    return !bytes.empty();
}

// The UTF-8 text in the code set of `cd`; "" when the set lacks it.
std::string converted(iconv_t cd, const char* utf8) {
    char out[16];
    char* in = const_cast<char*>(utf8);
    size_t inleft = std::strlen(utf8);
    char* at = out;
    size_t outleft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inleft, &at, &outleft) == static_cast<size_t>(-1) || inleft != 0) return "";
    if (iconv(cd, nullptr, nullptr, &at, &outleft) == static_cast<size_t>(-1)) return "";
    return std::string(out, static_cast<size_t>(at - out));
}

// Shown through the set of `cd` (none: ASCII only).
std::string shownin(iconv_t cd, unsigned char c) {
    if (c == 0) return " ";
    if (c >= 0x20 && c < 0x7f) return std::string(1, static_cast<char>(c));
    std::string bytes = cd == reinterpret_cast<iconv_t>(-1) ? "" : converted(cd, cp437_glyph(c));
    if (controlfree(bytes)) return bytes;
    if (c >= kFirstBox && c <= kLastBox) return boxline(c);
    return "?";
}

}   // namespace

Charmap charmap_make(const char* codeset) {
    Charmap map;
    map.typed.fill(-1);
    iconv_t cd = iconv_open(codeset, "UTF-8");
    for (int c = 0; c < 256; ++c) {
        unsigned char pc = static_cast<unsigned char>(c);
        map.shown[pc] = shownin(cd, pc);
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    // A character of the set shown as itself is typed as itself; the first
    // PC character of the same letter is the one a key gives.
    for (int c = 0xff; c >= 0x80; --c) {
        const std::string& bytes = map.shown[static_cast<size_t>(c)];
        if (bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80)
            map.typed[static_cast<unsigned char>(bytes[0])] = static_cast<int16_t>(c);
    }
    return map;
}

const Charmap& charmap_locale() {
    static std::string codeset;
    static Charmap map = charmap_make("ANSI_X3.4-1968");
    const char* now = nl_langinfo(CODESET);
    if (now != nullptr && codeset != now) {
        codeset = now;
        map = charmap_make(now);
    }
    return map;
}

const char* screen_glyph(unsigned char c) {
    if (term_is_utf8()) return cp437_shown(c);
    return charmap_locale().shown[c].c_str();
}
