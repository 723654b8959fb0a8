#include "select/optline.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/pauses.h"
#include "state/configuration.h"

namespace {

// The number at the start of a token. A number too large for 32 bits
// stands as the largest one, never wrapping into an option that exists.
bool leadingnumber(const char* token, int32_t* value) {
    char* end;
    long n = std::strtol(token, &end, 10);
    if (end == token) return false;
    if (n > INT32_MAX) n = INT32_MAX;
    if (n < -INT32_MAX) n = -INT32_MAX;
    *value = static_cast<int32_t>(n);
    return true;
}

// Tokens of the typed text; 1 after an error message.
int splitnumbers(const OptionLine& line, char* text, int32_t* numbers, uint16_t* count) {
    for (char* token = std::strtok(text, ", "); token != nullptr; token = std::strtok(nullptr, ", ")) {
        if (*count == line.most) {
            message(line.toomany, 0);
            return 1;
        }
        if (!leadingnumber(token, &numbers[*count])) {
            std::snprintf(msgbuf, sizeof msgbuf, "%s %s", line.bad, token);
            message(msgbuf, 0);
            return 1;
        }
        ++*count;
    }
    return 0;
}

}   // namespace

int readoptions(const OptionLine& line, int32_t* numbers, uint16_t* count) {
    *count = 0;
    CoreStr text = getname(line.capacity, 0);   // shown as typed in the messages
    if (!text) {
        numbers[0] = 0;
        *count = 1;
    } else if (splitnumbers(line, text.get(), numbers, count) != 0) {
        return 1;
    }
    if (aborted) return 1;
    if (*count == 0) {
        what();
        return 1;
    }
    return 0;
}

int refuseoption(const char* refusal, int32_t number) {
    std::snprintf(msgbuf, sizeof msgbuf, "%s %d", refusal, static_cast<int>(number));
    message(msgbuf, 0);
    return 1;
}
