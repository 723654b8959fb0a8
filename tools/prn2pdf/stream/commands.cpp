#include "prn2pdf/stream/commands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace prn2pdf {

namespace {

// Commands by the number of parameter bytes that follow them.
const char kNoParameter[] = "\x0e\x0f#012456789<=>@EFGHMOPT";
const char kOneParameter[] = "\x19 !%-/3AIJNQRSUWaijklprstwx";
const char kTwoParameters[] = "$\\?ef";

bool among(const char* commands, char c) { return c != 0 && std::strchr(commands, c) != nullptr; }

size_t byte_at(std::string_view s, size_t at) { return at < s.size() ? static_cast<uint8_t>(s[at]) : 0; }

// The count nL + 256 nH at `at`.
size_t count_at(std::string_view s, size_t at) { return byte_at(s, at) + 256 * byte_at(s, at + 1); }

// Up to and including the first NUL from `from` on.
size_t through_nul(std::string_view s, size_t at, size_t from) {
    size_t nul = s.find('\0', std::min(from, s.size()));
    return (nul == std::string_view::npos ? s.size() : nul + 1) - at;
}

}   // namespace

size_t command_length(std::string_view s, size_t at) {
    if (at + 1 >= s.size()) return 0;
    char c = s[at + 1];
    if (among(kNoParameter, c)) return 2;
    if (among(kOneParameter, c)) return 3;
    if (among(kTwoParameters, c)) return 4;
    switch (c) {
        case 'C': return byte_at(s, at + 2) == 0 ? 4 : 3;   // in inches: NUL n; in lines: n
        case 'K':
        case 'L':
        case 'Y':
        case 'Z': return 4 + count_at(s, at + 2);
        case '*': return 5 + count_at(s, at + 3);       // m nL nH, a byte a column
        case '^': return 5 + 2 * count_at(s, at + 3);   // m nL nH, two bytes a column
        case 'B':
        case 'D': return through_nul(s, at, at + 2);
        case 'b': return through_nul(s, at, at + 3);   // the channel, then the stops
        case ':': return 5;                            // NUL n NUL
        case '&': {
            // NUL first last, then per character an attribute byte and 11 columns.
            size_t first = byte_at(s, at + 3), last = byte_at(s, at + 4);
            return 5 + (last >= first ? (last - first + 1) * 12 : 0);
        }
        default: return 0;
    }
}

}   // namespace prn2pdf
