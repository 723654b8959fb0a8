// mkcat: splitting description lines and reading their values.
#include "mkcat/language/tokens.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "mkcat/language/description.h"
#include "mkcat/language/dostime.h"

namespace mkcat {

namespace {

// The character of the escape `e` (after its backslash) at line[i], where
// i is just after e; \xNN takes two hex digits more.
char escaped(const std::string& line, char e, size_t& i) {
    switch (e) {
        case '\\':
        case '"': return e;
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'x':
            // Both digits must lie within the line before either is looked at. The cast is needed
            // because isxdigit is undefined for a negative char.
            if (i + 2 <= line.size() && std::isxdigit(static_cast<unsigned char>(line[i])) &&
                std::isxdigit(static_cast<unsigned char>(line[i + 1]))) {
                i += 2;
                return static_cast<char>(std::stoi(line.substr(i - 2, 2), nullptr, 16));
            }
            throw Error("bad escape: \\x" + line.substr(i, 2));
        default: throw Error(std::string("bad escape: \\") + e);
    }
}

// Reads a quoted part starting after its opening quote; returns the index
// after the closing quote.
size_t quoted(const std::string& line, size_t i, std::string& out) {
    while (i < line.size() && line[i] != '"') {
        char c = line[i++];
        // A backslash that ends the line is kept as text; the loop then stops and the missing
        // quote is reported below.
        if (c != '\\' || i >= line.size()) {
            out.push_back(c);
            continue;
        }
        char e = line[i++];
        out.push_back(escaped(line, e, i));
    }
    if (i >= line.size()) throw Error("unterminated quote");
    return i + 1;
}

int daysin(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : days[month - 1];
}

// Counting the carriage return as blank keeps it off the last word of a line that ends in CR LF.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}   // namespace

std::vector<Word> splitline(const std::string& line) {
    std::vector<Word> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && blank(line[i])) ++i;
        // Looked for only between words, so a#b keeps its #.
        if (i >= line.size() || line[i] == '#') return words;
        Word word;
        bool keyed = false;
        while (i < line.size() && !blank(line[i])) {
            char c = line[i++];
            if (c == '"') {
                // Quoted text joins the word already begun, so a"b c"d is the one word ab cd.
                i = quoted(line, i, word.value);
            } else if (c == '=' && !keyed) {
                // Only the first = outside quotes splits the word: a=b=c gives key a and value
                // b=c.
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

Args arguments(const std::vector<Word>& words) {
    Args a;
    for (size_t i = 1; i < words.size(); ++i) {
        const Word& w = words[i];
        if (w.key.empty()) {
            a.values.push_back(w.value);
        } else if (!a.options.emplace(w.key, w.value).second) {
            throw Error("key given twice: " + w.key);
        }
    }
    return a;
}

// The reference points into a.values, so it lasts only while that vector is left unchanged.
const std::string& value(Args& a, const char* what) {
    if (a.used >= a.values.size()) throw Error(std::string("missing ") + what);
    return a.values[a.used++];
}

std::optional<std::string> optvalue(Args& a) {
    if (a.used >= a.values.size()) return std::nullopt;
    return a.values[a.used++];
}

std::optional<std::string> option(Args& a, const std::string& key) {
    auto it = a.options.find(key);
    if (it == a.options.end()) return std::nullopt;
    // Copied before the erase destroys it; the erase is what tells finish that the option was
    // used.
    std::string v = it->second;
    a.options.erase(it);
    return v;
}

// Must come after the readers above, whose count and erasures it checks.
void finish(const Args& a) {
    if (a.used < a.values.size()) throw Error("too many values: " + a.values[a.used]);
    if (!a.options.empty()) throw Error("unknown key: " + a.options.begin()->first);
}

uint32_t number(const std::string& text, uint32_t max) {
    char* end = nullptr;
    // Base 0 lets the prefix choose: 0x10 is 16, and 010 is octal 8. A value too big for the type
    // comes back as its maximum, which fails the test against max.
    unsigned long long v = std::strtoull(text.c_str(), &end, 0);
    // strtoull would accept a minus sign and wrap the value, so a leading one is refused.
    if (text.empty() || *end != '\0' || text[0] == '-') throw Error("not a number: " + text);
    if (v > max) throw Error("number too large: " + text);
    return static_cast<uint32_t>(v);
}

uint16_t packeddate(const std::string& text) {
    int y, m, d;
    char tail;
    // tail catches text after the day: 1990-01-02x converts four items, not three, and goes on to
    // number, which refuses it.
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3) {
        return static_cast<uint16_t>(number(text, 0xffff));
    }
    if (y < 1980 || y > 2107 || m < 1 || m > 12 || d < 1 || d > daysin(y, m)) throw Error("bad date: " + text);
    return dosdate(y, m, d);
}

uint16_t packedtime(const std::string& text) {
    int h, m, s = 0;
    char tail;
    int n = std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail);
    if (n != 2 && n != 3) return static_cast<uint16_t>(number(text, 0xffff));
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) throw Error("bad time: " + text);
    return dostime(h, m, s);
}

uint8_t byte(const std::string& text) {
    // A lone digit is a character too: 7 gives 55, its ASCII code, while 0x7 gives 7.
    if (text.size() == 1) return static_cast<uint8_t>(text[0]);
    return static_cast<uint8_t>(number(text, 0xff));
}

}   // namespace mkcat
