#include "select/answers.h"

#include <cstdio>
#include <cstring>

#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"

namespace {

constexpr int kVolumeLength = 11;
constexpr int kTextPattern = 19;   // comments and categories
constexpr int kDateLength = 8;

// Asks once; the answer, or none when it was empty or Esc was pressed.
CoreStr ask(const char* question, int most) {
    putstr(question, 1);
    return getname(most + 1, 1);
}

// Blanks up to the stored length of a volume name, in the line's own
// buffer (it has room for the 11 characters and the NUL).
void pad(char* name) {
    size_t len = std::strlen(name);
    std::memset(name + len, ' ', kVolumeLength - len);
    name[kVolumeLength] = '\0';
}

// A month, day and two-digit year that pack into the date they name: a
// four-digit year or a month of 13 would land on another date unnoticed.
bool packable(int month, int day, int year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= 0 && year <= 99;
}

// One date: asked again until it has the form MM/DD/YY. 1 when the answer
// was empty or Esc was pressed.
int askdate(const char* question, uint16_t* date) {
    for (;;) {
        CoreStr answer = ask(question, kDateLength);
        if (!answer) return 1;
        int month, day, year;
        if (std::sscanf(answer.get(), "%d/%d/%d", &month, &day, &year) == 3 && packable(month, day, year)) {
            *date = packdate(month, day, year);
            return 0;
        }
        message("Enter the date as MM/DD/YY", kMsgNoWait);
        newline(1);
    }
}

}   // namespace

int askpattern(const char* question, int most, CoreStr* pattern) {
    *pattern = ask(question, most);
    return *pattern ? 0 : 1;
}

int askoptional(const char* question, CoreStr* pattern) {
    *pattern = ask(question, kTextPattern);
    return aborted ? 1 : 0;
}

int askdiskname(const char* question, int padstar, CoreStr* pattern) {
    if (askpattern(question, kVolumeLength, pattern) != 0) return 1;
    char* text = pattern->get();
    // Padded, a lone * would match only the names of one letter.
    bool lonestar = std::strcmp(text, "*") == 0;
    if (!lonestar && (padstar || text[0] != '*')) pad(text);
    return 0;
}

int askdates(uint16_t* earliest, uint16_t* latest) {
    if (askdate("Enter earliest date (MM/DD/YY): ", earliest) != 0) return 1;
    return askdate("Enter latest date (MM/DD/YY): ", latest);
}

uint16_t packdate(int month, int day, int year) {
    if (year < 80) year += 100;
    return static_cast<uint16_t>((year - 80) << 9 | month << 5 | (day & 0x1f));
}
