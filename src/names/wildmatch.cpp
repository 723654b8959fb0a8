#include "names/wildmatch.h"

#include "console/input.h"

namespace {

// True when `literal` occurs in `text` with the text upper-cased.
bool contains(const char* text, const char* literal) {
    for (; *text != '\0'; ++text) {
        int i = 0;
        while (literal[i] != '\0' && upcase(text[i]) == literal[i]) ++i;
        if (literal[i] == '\0') return true;
    }
    return false;
}

// Position by position; '*' accepts the rest, '?' one character or the end.
bool walk(const char* pattern, const char* text) {
    for (;; ++pattern) {
        if (*pattern == '*') return true;
        if (*pattern == '?') {
            if (*text != '\0') ++text;
            continue;
        }
        if (*pattern != upcase(*text)) return false;
        if (*pattern == '\0') return true;
        ++text;
    }
}

}   // namespace

int wildmatch(const char* pattern, const char* text) {
    if (pattern == nullptr || text == nullptr) return 0;
    // "*XYZ" looks for XYZ anywhere, taken literally.
    if (pattern[0] == '*' && pattern[1] != '\0') return contains(text, pattern + 1) ? 1 : 0;
    return walk(pattern, text) ? 1 : 0;
}
