// mkcat: splitting description lines and reading their values.
#include "mkcat_tokens.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "mkcat.h"

namespace mkcat {

namespace {

// Reads a quoted part starting after its opening quote; returns the index
// after the closing quote.
size_t quoted(const std::string& line, size_t i, std::string& out) {
    // A backslash that is the last character of the line is kept as it is; the missing closing
    // quote is then reported below.
    while (i < line.size() && line[i] != '"') {
        char c = line[i++];
        if (c != '\\' || i >= line.size()) {
            out.push_back(c);
            continue;
        }
        char e = line[i++];
        if (e == 'n') out.push_back('\n');
        else if (e == 'r') out.push_back('\r');
        else if (e == 't') out.push_back('\t');
        else if (e == 'x' && i + 2 <= line.size()) {
            // Takes exactly two characters, so \x411 gives the letter A followed by a plain 1.
            out.push_back(static_cast<char>(std::strtoul(line.substr(i, 2).c_str(), nullptr, 16)));
            i += 2;
        } else out.push_back(e);
    }
    if (i >= line.size()) throw Error("unterminated quote");
    return i + 1;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<Word> splitline(const std::string& line) {
    std::vector<Word> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && blank(line[i])) ++i;
        // A # opens a comment only where a word would start; inside a word, as in A#B, it is an
        // ordinary character.
        if (i >= line.size() || line[i] == '#') return words;
        Word word;
        bool keyed = false;
        while (i < line.size() && !blank(line[i])) {
            char c = line[i++];
            if (c == '"') {
                // A quoted part joins the word around it, so comment="a b"c is one word with the
                // value "a bc".
                i = quoted(line, i, word.value);
            } else if (c == '=' && !keyed) {
                // Only the first = outside quotes splits the word: comment=a=b has the key comment
                // and the value a=b.
                keyed = true;
                word.key = word.value;
                word.value.clear();
            } else {
                word.value.push_back(c);
            }
        }
        words.push_back(word);
    }
}

uint32_t number(const std::string& text, uint32_t max) {
    char* end = nullptr;
    // Base 0 reads 0x10 as 16 and 010 as 8. strtoull would accept a minus sign and wrap, hence the
    // check on it; a value too big for it comes back as its maximum and fails the limit.
    unsigned long long v = std::strtoull(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || text[0] == '-') throw Error("not a number: " + text);
    if (v > max) throw Error("number too large: " + text);
    return static_cast<uint32_t>(v);
}

uint16_t packeddate(const std::string& text) {
    int y, m, d;
    char tail;
    // tail catches text after the day: that makes four conversions, and number then refuses the
    // text.
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3) {
        return static_cast<uint16_t>(number(text, 0xffff));
    }
    if (y < 1980 || y > 2107 || m < 1 || m > 12 || d < 1 || d > 31) throw Error("bad date: " + text);
    // 1988-06-05 becomes 8 << 9 | 6 << 5 | 5, which is 0x10C5. Seven bits of year reach 2107.
    return static_cast<uint16_t>((y - 1980) << 9 | m << 5 | d);
}

uint16_t packedtime(const std::string& text) {
    int h, m, s = 0;
    char tail;
    int n = std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail);
    if (n != 2 && n != 3) return static_cast<uint16_t>(number(text, 0xffff));
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) throw Error("bad time: " + text);
    // Five bits hold the seconds, so they are halved: 10:20:30 gives 0x528F and an odd second is
    // rounded down.
    return static_cast<uint16_t>(h << 11 | m << 5 | s / 2);
}

uint8_t byte(const std::string& text) {
    // A single character stands for itself, digits too: 7 gives 0x37, while 0x07 gives 7.
    if (text.size() == 1) return static_cast<uint8_t>(text[0]);
    return static_cast<uint8_t>(number(text, 0xff));
}

}  // namespace mkcat
