// Host names in the PC character set: each character decoded from UTF-8
// with the combining accents after it, given its PC form, upper-cased as
// DOS does, and cut to the 8.3 form of the program's name resolution.
#include "mkcat/indexer/dosname.h"

#include <cstdint>
#include <vector>

#include "dos/cp437.h"
#include "dos/resolve.h"
#include "dos/utf8.h"

namespace mkcat {

namespace {

// The letters of the PC set above 7Fh.
struct Letter {
    uint8_t pc;
    char base;           // the plain letter it is made of with `accent`
    char32_t accent;     // a combining accent; 0 for a letter of its own
    uint8_t capital;     // as DOS upper-cases it
    const char* plain;   // with ASCII only
};

constexpr char32_t kGrave = 0x300, kAcute = 0x301, kCircumflex = 0x302, kTilde = 0x303, kDiaeresis = 0x308,
                   kRing = 0x30a, kCedilla = 0x327;

constexpr Letter kLetters[] = {
    {0x80, 'C', kCedilla, 0x80, "C"},   {0x81, 'u', kDiaeresis, 0x9a, "U"}, {0x82, 'e', kAcute, 0x90, "E"},
    {0x83, 'a', kCircumflex, 'A', "A"}, {0x84, 'a', kDiaeresis, 0x8e, "A"}, {0x85, 'a', kGrave, 'A', "A"},
    {0x86, 'a', kRing, 0x8f, "A"},      {0x87, 'c', kCedilla, 0x80, "C"},   {0x88, 'e', kCircumflex, 'E', "E"},
    {0x89, 'e', kDiaeresis, 'E', "E"},  {0x8a, 'e', kGrave, 'E', "E"},      {0x8b, 'i', kDiaeresis, 'I', "I"},
    {0x8c, 'i', kCircumflex, 'I', "I"}, {0x8d, 'i', kGrave, 'I', "I"},      {0x8e, 'A', kDiaeresis, 0x8e, "A"},
    {0x8f, 'A', kRing, 0x8f, "A"},      {0x90, 'E', kAcute, 0x90, "E"},     {0x91, 0, 0, 0x92, "AE"},
    {0x92, 0, 0, 0x92, "AE"},           {0x93, 'o', kCircumflex, 'O', "O"}, {0x94, 'o', kDiaeresis, 0x99, "O"},
    {0x95, 'o', kGrave, 'O', "O"},      {0x96, 'u', kCircumflex, 'U', "U"}, {0x97, 'u', kGrave, 'U', "U"},
    {0x98, 'y', kDiaeresis, 'Y', "Y"},  {0x99, 'O', kDiaeresis, 0x99, "O"}, {0x9a, 'U', kDiaeresis, 0x9a, "U"},
    {0xa0, 'a', kAcute, 'A', "A"},      {0xa1, 'i', kAcute, 'I', "I"},      {0xa2, 'o', kAcute, 'O', "O"},
    {0xa3, 'u', kAcute, 'U', "U"},      {0xa4, 'n', kTilde, 0xa5, "N"},     {0xa5, 'N', kTilde, 0xa5, "N"},
    {0xe1, 0, 0, 0xe1, "SS"},
};

// The plain capitals of U+00C0 to U+017F, "_" where there is none.
constexpr char32_t kLatinFrom = 0xc0;
constexpr char kLatin[] =
    "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTS"                            // U+00C0
    "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTY"                            // U+00E0
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIIIIIJJKKK"   // U+0100
    "LLLLLLLLLLNNNNNNNNNOOOOOOOORRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";
static_assert(sizeof kLatin - 1 == 0x180 - kLatinFrom);

bool combining(char32_t c) { return c >= 0x300 && c <= 0x36f; }

const Letter* letter(uint8_t pc) {
    for (const Letter& l : kLetters) {
        if (l.pc == pc) return &l;
    }
    return nullptr;
}

// One character of a host name: a code point, or a byte that is no UTF-8
// (`invalid`), with the text it came from.
struct Character {
    char32_t code = 0;
    bool invalid = false;
    std::string_view text;
};

// The character at `at`, which moves past it.
Character decode(std::string_view s, size_t& at) {
    Utf8Char u = utf8_decode(s.substr(at));
    if (u.status != Utf8Status::ok) return Character{static_cast<uint8_t>(s[at]), true, s.substr(at++, 1)};
    Character c{u.code, false, s.substr(at, u.length)};
    at += u.length;
    return c;
}

// A letter made of a plain letter and one accent, as the PC set has it;
// 0 when it has none.
uint8_t composed(char32_t base, char32_t accent) {
    for (const Letter& l : kLetters) {
        if (l.accent == accent && static_cast<char32_t>(static_cast<unsigned char>(l.base)) == base) return l.pc;
    }
    return 0;
}

uint8_t capital(uint8_t pc) {
    if (pc >= 'a' && pc <= 'z') return static_cast<uint8_t>(pc - 'a' + 'A');
    const Letter* l = letter(pc);
    return l != nullptr ? l->capital : pc;
}

// Whether a PC letter is a small one: DOS upper-cases it, or (ß) the set
// has no capital for it.
bool small(uint8_t pc) { return (pc >= 'a' && pc <= 'z') || capital(pc) != pc || pc == 0xe1; }

// The PC character of a code point, upper-cased when `upper`: false when
// it has none or it is a control character.
bool pcchar(char32_t code, uint8_t& pc, bool upper) {
    int c = code >= 0x80 ? cp437_from_unicode(code) : static_cast<int>(code);
    if (c < 0x20 || c == 0x7f) return false;
    pc = upper ? capital(static_cast<uint8_t>(c)) : static_cast<uint8_t>(c);
    return true;
}

// The small letters of U+00DF to U+017F: the capitals and small letters
// of Latin Extended-A take turns, the run from U+0139 to U+0148 and the
// one from U+0179 on starting with a capital.
bool smalllatin(char32_t c) {
    if (c < 0x100) return c >= 0xdf && c != 0xf7;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e)) return c % 2 == 0;
    return c % 2 == 1 || c == 0x138 || c == 0x17f;
}

std::string lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// What stands for a character without a PC form, in its case unless
// `upper`.
std::string replacement(const Character& c, bool upper) {
    if (!c.invalid && c.code >= kLatinFrom && c.code < kLatinFrom + sizeof kLatin - 1) {
        std::string to(1, kLatin[c.code - kLatinFrom]);
        return upper || !smalllatin(c.code) ? to : lowered(to);
    }
    return "_";
}

// The ASCII that stands for a PC character in a subdirectory name, or in
// its own case in a comment (`keepcase`).
std::string plain(uint8_t pc, bool keepcase) {
    if (pc < 0x80) return std::string(1, static_cast<char>(pc));
    const Letter* l = letter(pc);
    if (l == nullptr) return "_";
    return keepcase && small(pc) ? lowered(l->plain) : l->plain;
}

// The notes of what was replaced, each once.
struct Notes {
    std::vector<std::string> seen;
    std::string text;

    void add(const std::string& from, const std::string& to) {
        std::string note = from + " as " + to;
        for (const std::string& s : seen) {
            if (s == note) return;
        }
        seen.push_back(note);
        text += (text.empty() ? "" : ", ") + note;
    }
};

std::string described(const Character& c) {
    if (!c.invalid && c.code >= 0x20 && c.code != 0x7f) return std::string(c.text);
    static const char kHex[] = "0123456789ABCDEF";
    uint8_t b = static_cast<uint8_t>(c.text[0]);
    return std::string(c.invalid ? "byte " : "character ") + kHex[b >> 4] + kHex[b & 15] + "h";
}

// A character with the combining accents after it, in the PC set and
// upper-cased when `upper`; `replaced` is set when that took a
// replacement.
std::string pcform(const Character& c, const std::vector<char32_t>& accents, bool& replaced, bool upper) {
    if (!c.invalid && accents.size() == 1) {
        uint8_t made = composed(c.code, accents[0]);
        if (made != 0) return std::string(1, static_cast<char>(upper ? capital(made) : made));
    }
    replaced = !accents.empty();
    uint8_t pc = 0;
    if (!c.invalid && pcchar(c.code, pc, upper)) return std::string(1, static_cast<char>(pc));
    replaced = true;
    return replacement(c, upper);
}

// The host text in the PC set, upper-cased when `upper`; uncut.
std::string pctext(std::string_view host, Notes& notes, bool upper) {
    std::string out;
    for (size_t at = 0; at < host.size();) {
        size_t start = at;
        Character c = decode(host, at);
        std::vector<char32_t> accents;
        for (size_t next = at; next < host.size(); at = next) {
            Character m = decode(host, next);
            if (m.invalid || !combining(m.code)) break;
            accents.push_back(m.code);
        }
        bool replaced = false;
        std::string to = pcform(c, accents, replaced, upper);
        if (replaced)
            notes.add(accents.empty() ? described(c) : std::string(host.substr(start, at - start)), shown(to));
        out += to;
    }
    return out;
}

std::string asciitext(std::string_view pc, Notes& notes, bool keepcase) {
    std::string out;
    for (char c : pc) {
        std::string to = plain(static_cast<uint8_t>(c), keepcase);
        if (to.size() != 1 || to[0] != c) notes.add(shown(std::string_view(&c, 1)), to);
        out += to;
    }
    return out;
}

}   // namespace

DosName dosname(std::string_view host, NameUse use) {
    Notes notes;
    bool comment = use == NameUse::comment;
    std::string text = pctext(host, notes, !comment);
    if (use == NameUse::subdirectory || comment) text = asciitext(text, notes, comment);
    if (comment) return DosName{text, notes.text};
    text = use == NameUse::volume ? text.substr(0, 11) : dos_shortname(text);
    return DosName{text, notes.text};
}

DosName asciiname(std::string_view pc) {
    Notes notes;
    std::string text = asciitext(pc, notes, false);
    return DosName{text, notes.text};
}

std::string shown(std::string_view pc) {
    std::string out;
    for (char c : pc) {
        const char* utf8 = cp437_utf8(static_cast<unsigned char>(c));
        out += *utf8 != '\0' ? std::string(utf8) : std::string(1, c);
    }
    return out;
}

}   // namespace mkcat
