#include "dos/errline.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstring>

#include "dos/utf8.h"

namespace {

void hex(std::string& out, std::string_view bytes) {
    for (unsigned char c : bytes) {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02X", c);
        out += code;
    }
}

bool is_c1(char32_t code) { return code >= 0x80 && code <= 0x9f; }

// The length of the non-ASCII text at the start of `rest`, added to `out`.
size_t append_high(std::string& out, std::string_view rest, bool utf8) {
    if (!utf8) {
        unsigned char c = static_cast<unsigned char>(rest[0]);
        if (c < 0xa0)
            hex(out, rest.substr(0, 1));
        else
            out += rest[0];
        return 1;
    }
    Utf8Char u = utf8_decode(rest);
    std::string_view bytes = rest.substr(0, u.length);
    if (u.status == Utf8Status::ok && !is_c1(u.code))
        out.append(bytes);
    else
        hex(out, bytes);
    return u.length;
}

// Whether the terminal is taken to read UTF-8: the locale says so, or it
// names no set beyond ASCII (the C locale, as under cron or a bare ssh),
// where a terminal of today reads UTF-8. Only another 8-bit set (ISO 8859)
// says otherwise. The program's own locale is not changed.
bool terminal_reads_utf8() {
    locale_t here = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (here == static_cast<locale_t>(0)) return true;
    const char* codeset = nl_langinfo_l(CODESET, here);
    bool utf8 = std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
    freelocale(here);
    return utf8;
}

}   // namespace

std::string errsafe(std::string_view text, bool utf8) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            at += append_high(out, text.substr(at), utf8);
            continue;
        }
        if (c < 0x20 || c == 0x7f) {
            out += '^';
            out += static_cast<char>(c ^ 0x40);
        } else {
            out += static_cast<char>(c);
        }
        ++at;
    }
    return out;
}

void errline(std::string_view line) {
    static const bool utf8 = terminal_reads_utf8();
    std::string shown = errsafe(line, utf8) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}
