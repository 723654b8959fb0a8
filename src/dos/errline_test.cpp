/*
 * Runs errsafe over a table of inputs, once for a UTF-8 terminal and once for another 8-bit set.
 */
#include "dos/errline.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrSafe, ShowsControlCharactersAsTextAndKeepsCharacters) {
    struct Case {
        std::string text, utf8, other;
    };
    // The text with a NUL gives its length, 15, since the literal alone would stop there. In the
    // last row E2h and ACh pass in the 8-bit set, but 82h lies in 80h-9Fh and is spelled out.
    const Case cases[] = {
        {"plain name.txt", "plain name.txt", "plain name.txt"},
        {"a\x1b[2J\x1b]0;PWNED\x07.txt", "a^[[2J^[]0;PWNED^G.txt", "a^[[2J^[]0;PWNED^G.txt"},
        {std::string("nul\0lf\ntab\tdel\x7f", 15), "nul^@lf^Jtab^Idel^?", "nul^@lf^Jtab^Idel^?"},
        {"caf\xc3\xa9", "caf\xc3\xa9", "caf\xc3\xa9"},   // é: C3 A9
        {"csi\xc2\x9b"
         "2J",
         "csi\\xC2\\x9B2J", "csi\xc2\\x9B2J"},   // U+009B
        {"raw\x9b"
         "2J",
         "raw\\x9B2J", "raw\\x9B2J"},                       // C1 byte
        {"latin\xe9", "latin\\xE9", "latin\xe9"},           // é in ISO 8859-1
        {"cut\xe2\x82", "cut\\xE2\\x82", "cut\xe2\\x82"},   // a character cut short
        {"\xe2\x82\xac euro", "\xe2\x82\xac euro", "\xe2\\x82\xac euro"},
    };
    for (const Case& c : cases) {
        // Names the failing row by its expected text.
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(errsafe(c.text, true), c.utf8);
        EXPECT_EQ(errsafe(c.text, false), c.other);
    }
}

}   // namespace
