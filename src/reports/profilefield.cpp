// The fields of the printer profile: a label line, then a value line of
// decimal numbers.
#include <cstdio>
#include <cstring>

#include "console/message.h"
#include "output/textfield.h"
#include "reports/profilefield.h"
#include "state/configuration.h"

namespace {

constexpr int kLineBuffer = 255;   // 254 characters and the end

bool separator(char c) { return c == ',' || c == ' '; }

// Reads a signed decimal number at the start of the token into *value
// (low 8 bits); false when the token does not start with one.
bool tokenvalue(const char* token, uint8_t* value) {
    bool negative = *token == '-';
    if (*token == '-' || *token == '+') ++token;
    if (*token < '0' || *token > '9') return false;
    unsigned low = 0;
    for (; *token >= '0' && *token <= '9'; ++token) low = low * 10 + static_cast<unsigned>(*token - '0');
    *value = static_cast<uint8_t>(negative ? 0u - low : low);
    return true;
}

// The next token after *cursor, which moves past it; nullptr at the end.
const char* nexttoken(const char** cursor, char* token, size_t size) {
    const char* p = *cursor;
    while (separator(*p)) ++p;
    if (*p == '\0') return nullptr;
    size_t n = 0;
    for (; *p != '\0' && !separator(*p); ++p) {
        if (n + 1 < size) token[n++] = *p;
    }
    token[n] = '\0';
    *cursor = p;
    return token;
}

}   // namespace

void parsevalues(const char* line, uint8_t* field, int capacity) {
    char token[kLineBuffer];
    field[0] = 0;
    if (capacity == 1) {
        if (nexttoken(&line, token, sizeof token) != nullptr) tokenvalue(token, &field[0]);
        return;
    }
    while (field[0] < capacity && nexttoken(&line, token, sizeof token) != nullptr &&
           tokenvalue(token, &field[1 + field[0]]))
        ++field[0];
}

int getfield(FILE* fp, uint8_t* field, int capacity, const char* name) {
    char line[kLineBuffer];
    fgetstr(line, sizeof line, fp);
    if (fgetstr(line, sizeof line, fp) == nullptr) {
        std::snprintf(msgbuf, sizeof msgbuf, "Error reading %s field from printer config file", name);
        message(msgbuf, kMsgNoWait);
        return 1;
    }
    parsevalues(line, field, capacity);
    return 0;
}
