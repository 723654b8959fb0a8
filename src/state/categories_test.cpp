/*
 * Checks that initcats rewrites the whole category table and that category_of_scan finds a
 * letter's entry in it by keyboard scan code.
 */
#include "state/categories.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dos/keydecode.h"
#include "state/configuration.h"

namespace {

TEST(Categories, DefaultsReplaceEverything) {
    // An old text under a letter without a default shows that initcats also clears entries.
    std::strcpy(conf.catstr[0], "Old");
    initcats();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const char* text = conf.catstr[letter - 'A'];
        switch (letter) {
            case 'B': EXPECT_STREQ(text, "Business"); break;
            case 'G': EXPECT_STREQ(text, "Games"); break;
            case 'U': EXPECT_STREQ(text, "Utilities"); break;
            case 'W': EXPECT_STREQ(text, "Word Processing"); break;
            default: EXPECT_STREQ(text, "") << letter;
        }
    }
}

TEST(Categories, LetterKeysByKeyboardRow) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // This compares addresses, not text: the result must be the letter's own entry in conf,
        // even when that entry is empty.
        EXPECT_EQ(category_of_scan(letter_scancode(letter)), conf.catstr[letter - 'A']) << letter;
    }
    const struct {
        int scan;
        char letter;
    } ends[] = {{0x10, 'Q'}, {0x19, 'P'}, {0x1e, 'A'}, {0x26, 'L'}, {0x2c, 'Z'}, {0x32, 'M'}};
    for (const auto& e : ends) EXPECT_EQ(category_of_scan(e.scan), conf.catstr[e.letter - 'A']) << e.scan;
    // Most of these codes lie just outside the three letter rows, such as 0x0f and 0x1a around
    // 0x10 to 0x19.
    for (int scan : {0x00, 0x0f, 0x1a, 0x1d, 0x27, 0x2b, 0x33, 0x3b, 0x48, 0x100}) {
        EXPECT_EQ(category_of_scan(scan), nullptr) << scan;
    }
}

}   // namespace
