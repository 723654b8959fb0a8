/*
 * Fills the category texts, one slot per letter with A at 0, and finds the slot for a scan code.
 */
#include "state/categories.h"

#include <cstring>

#include "dos/keydecode.h"
#include "state/configuration.h"

void initcats() {
    std::memset(conf.catstr, 0, sizeof conf.catstr);
    std::strcpy(conf.catstr['B' - 'A'], "Business");
    std::strcpy(conf.catstr['G' - 'A'], "Games");
    std::strcpy(conf.catstr['U' - 'A'], "Utilities");
    std::strcpy(conf.catstr['W' - 'A'], "Word Processing");
}

const char* category_of_scan(int scan) {
    char letter = scancode_letter(scan);
    // Without this the index would be 0 - 'A', far below the table.
    if (letter == 0) return nullptr;
    // A letter without a category gives an empty text, not nullptr.
    return conf.catstr[letter - 'A'];
}
