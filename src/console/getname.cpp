// One line of text input with Backspace, ESC and Alt+letter categories.
#include <cstring>

#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "state/categories.h"

namespace {

constexpr int kBackspace = 0x08;
constexpr int kEnter = 0x0d;
constexpr int kEsc = 0x1b;

// The line being typed: `text` holds `len` characters and room for
// `capacity` - 1.
struct Line {
    char* text;
    int len;
    int capacity;
    int upper;
};

// type_key handles Backspace before it asks this. Bytes from 80h up do not count as control codes,
// so accented letters of the PC character set can be typed.
bool is_control(int c) { return c < 0x20 || c == 0x7f; }

// Alt+letter: the letter's category, as far as it fits.
void insert_category(Line& line, int key) {
    // rawkey gives an extended key as its scan code times 256: Alt+B comes as 0x3000, so the scan
    // code looked up is 0x30.
    const char* category = (key & 0xff) == 0 ? category_of_scan(key >> 8) : nullptr;
    if (category == nullptr || *category == '\0') {
        beep();
        return;
    }
    char* at = line.text + line.len;
    // One place stays free for the terminator: with capacity 6 and "ab" typed, 6 - 1 - 2 = 3
    // letters go in. With no room left n is 0 and putfield writes nothing.
    int n = static_cast<int>(strnlen(category, static_cast<size_t>(line.capacity - 1 - line.len)));
    for (int i = 0; i < n; ++i) at[i] = static_cast<char>(line.upper ? upcase(category[i]) : category[i]);
    putfield(n, at, 1);
    clreol(1);
    line.len += n;
}

void erase_last(Line& line) {
    if (line.len == 0) return;
    line.text[--line.len] = '\0';
    // Stepping back alone would leave the letter on the screen, so a blank goes over it and the
    // cursor steps back again.
    putblanks(-1, 1);
    putch(' ', 1);
    putblanks(-1, 1);
}

void type_key(Line& line, int key) {
    // The first key replaces a default shown after the prompt.
    if (line.len == 0) clreol(1);
    if (line.upper) key = upcase(key);
    if (key == kBackspace) {
        erase_last(line);
    } else if (is_control(key) || line.len >= line.capacity - 1) {
        beep();
    } else {
        line.text[line.len++] = static_cast<char>(key);
        putch(static_cast<char>(key), 1);
    }
}

}   // namespace

// An empty line and ESC both return none; `aborted` is what tells them apart, 0 after the empty
// line.
CoreStr getname(int capacity, int upper) {
    aborted = 0;
    CoreStr buffer(static_cast<char*>(core_alloc(static_cast<size_t>(capacity))));
    if (!buffer) {
        message("Out of memory in getname", 0);
        aborted = 1;
        return nullptr;
    }
    Line line{buffer.get(), 0, capacity, upper};
    // The helpers keep `len` at `capacity` - 1 or below, so with a capacity of 1 or more the loop
    // ends by Enter or ESC, not by a full line.
    while (line.len < capacity) {
        int key = rawkey();
        if (key == kEsc) {
            buffer.reset();
            aborted = 1;
            putline("*** Command aborted ***", 1);
            return nullptr;
        }
        if (key == kEnter) break;
        if (key > 0xff) {
            insert_category(line, key);
        } else {
            type_key(line, key);
        }
    }
    newline(1);
    if (line.len == 0) return nullptr;
    return buffer;
}
