#include "dos/keydecode.h"

#include <cctype>
#include <cstring>

#include "dos/cp437.h"
#include "dos/utf8.h"

namespace {

constexpr char kEsc = 0x1b;
constexpr int kCtrlAtScan = 0x03;   // DOS gives Ctrl-@ (a NUL byte) as 0, 03h

// The letter keys of the PC keyboard, row by row, with the scan code of
// each row's first key.
struct LetterRow {
    const char* letters;
    int first_scan;
};
constexpr LetterRow kLetterRows[] = {{"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1e}, {"ZXCVBNM", 0x2c}};

enum Scan : unsigned char {
    kF1 = 0x3b,
    kHome = 0x47,
    kUp = 0x48,
    kPgUp = 0x49,
    kLeft = 0x4b,
    kRight = 0x4d,
    kEnd = 0x4f,
    kDown = 0x50,
    kPgDn = 0x51,
    kIns = 0x52,
    kDel = 0x53,
};

void extended(std::string& keys, int scan) {
    keys.push_back('\0');
    keys.push_back(static_cast<char>(scan));
}

// Final letter of CSI or SS3 sequences: arrows, Home, End, F1-F4.
int scan_of_final(char final) {
    switch (final) {
        case 'A': return kUp;
        case 'B': return kDown;
        case 'C': return kRight;
        case 'D': return kLeft;
        case 'H': return kHome;
        case 'F': return kEnd;
        case 'P':
        case 'Q':
        case 'R':
        case 'S': return kF1 + (final - 'P');
        default: return 0;
    }
}

// Number before "~" in ESC [ n ~.
int scan_of_tilde(int n) {
    switch (n) {
        case 1:
        case 7: return kHome;
        case 2: return kIns;
        case 3: return kDel;
        case 4:
        case 8: return kEnd;
        case 5: return kPgUp;
        case 6: return kPgDn;
        case 11:
        case 12:
        case 13:
        case 14: return kF1 + (n - 11);
        case 15: return kF1 + 4;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: return kF1 + 5 + (n - 17);
        default: return 0;
    }
}

bool is_final(char c) { return c >= 0x40 && c <= 0x7e; }

// The number the parameters from `i` start with. Key numbers have two
// digits at most; a longer run is no key's number and counts as 0 (none),
// however long it is.
int sequence_number(const std::string& b, size_t i) {
    constexpr int kLargest = 99;
    int n = 0;
    for (; i < b.size() && n <= kLargest && std::isdigit(static_cast<unsigned char>(b[i])); ++i) {
        n = n * 10 + (b[i] - '0');
    }
    return n <= kLargest ? n : 0;
}

// Index past the parameter and intermediate bytes of a sequence from `i`.
size_t skip_parameters(const std::string& b, size_t i) {
    while (i < b.size() && b[i] >= 0x20 && b[i] <= 0x3f) ++i;
    return i;
}

// The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
size_t decode_console_function(const std::string& b, bool complete, std::string& keys) {
    if (b.size() < 4) return complete ? b.size() : 0;
    if (b[3] >= 'A' && b[3] <= 'E') extended(keys, kF1 + (b[3] - 'A'));
    return 4;
}

// ESC [ params final. A sequence broken off by a byte that cannot end it
// is dropped up to that byte, so the key that byte starts still counts.
size_t decode_csi(const std::string& b, bool complete, std::string& keys) {
    if (b.size() > 2 && b[2] == '[') return decode_console_function(b, complete, keys);
    size_t i = skip_parameters(b, 2);
    if (i >= b.size()) return complete ? b.size() : 0;
    if (!is_final(b[i])) return i;
    int first = sequence_number(b, 2);
    int scan = b[i] == '~' ? scan_of_tilde(first) : scan_of_final(b[i]);
    if (scan != 0) extended(keys, scan);
    return i + 1;
}

// ESC O params final; ESC O with nothing that can follow it is Alt+O
// typed with Shift.
size_t decode_ss3(const std::string& b, bool complete, std::string& keys) {
    size_t i = skip_parameters(b, 2);
    if (i >= b.size() && !complete) return 0;
    if (i == 2 && (i >= b.size() || !is_final(b[i]))) {
        extended(keys, letter_scancode('O'));
        return 2;
    }
    if (i >= b.size()) return b.size();
    if (!is_final(b[i])) return i;
    if (int scan = scan_of_final(b[i])) extended(keys, scan);
    return i + 1;
}

size_t decode_escape(const std::string& b, bool complete, std::string& keys) {
    if (b.size() < 2) {
        if (!complete) return 0;
        keys.push_back(kEsc);
        return 1;
    }
    if (b[1] == '[') return decode_csi(b, complete, keys);
    if (b[1] == 'O') return decode_ss3(b, complete, keys);
    if (int scan = letter_scancode(b[1])) {
        extended(keys, scan);
        return 2;
    }
    keys.push_back(kEsc);
    return 1;
}

size_t decode_utf8(const std::string& b, bool complete, std::string& keys) {
    Utf8Char c = utf8_decode(b);
    if (c.status == Utf8Status::incomplete && !complete) return 0;
    int pc = c.status == Utf8Status::ok ? cp437_from_unicode(c.code) : -1;
    if (pc >= 0) keys.push_back(static_cast<char>(pc));
    // A broken sequence drops only its own bytes, never the keys after it.
    return c.length;
}

}   // namespace

int letter_scancode(char letter) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (upper < 'A' || upper > 'Z') return 0;
    for (const LetterRow& row : kLetterRows) {
        if (const char* at = std::strchr(row.letters, upper))
            return row.first_scan + static_cast<int>(at - row.letters);
    }
    return 0;
}

char scancode_letter(int scan) {
    for (const LetterRow& row : kLetterRows) {
        int at = scan - row.first_scan;
        if (at >= 0 && at < static_cast<int>(std::strlen(row.letters))) return row.letters[at];
    }
    return 0;
}

size_t decode_key(const std::string& bytes, bool complete, int erase_char, const Charmap* eightbit, std::string& keys) {
    if (bytes.empty()) return 0;
    unsigned char b = static_cast<unsigned char>(bytes[0]);
    if (b == kEsc) return decode_escape(bytes, complete, keys);
    if (b >= 0x80 && eightbit == nullptr) return decode_utf8(bytes, complete, keys);
    if (b >= 0x80) {
        if (eightbit->typed[b] >= 0) keys.push_back(static_cast<char>(eightbit->typed[b]));
        return 1;
    }
    if (b == 0) {
        extended(keys, kCtrlAtScan);
        return 1;
    }
    if (b == 0x7f || b == erase_char) {
        keys.push_back('\b');
    } else if (b == '\n' || b == '\r') {
        keys.push_back('\r');
    } else {
        keys.push_back(static_cast<char>(b));
    }
    return 1;
}
