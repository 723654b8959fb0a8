/*
 * Checks that the text store charges each string to the core budget as its length plus one byte,
 * and that one release gives it all back.
 */
#include "catalogue/textstore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dos/memory.h"

namespace {

TEST(TextStore, AStringIsKeptWhileTheBudgetHoldsItAndAllGoBackTogether) {
    releasetexts();
    core_setbudget(uint64_t{1} << 30);
    // What coreleft lacks of the 2^30 budget is already in use, so held + 30 leaves 30 bytes free.
    uint64_t held = (uint64_t{1} << 30) - coreleft();
    core_setbudget(held + 30);
    const std::string texts[] = {"Root", "0123456789", "thirteen char"};
    TextRef kept[3];
    for (int i = 0; i < 3; ++i) {
        kept[i] = keeptext(texts[i].data(), texts[i].size());
        ASSERT_NE(kept[i], kNoText) << texts[i];
    }
    EXPECT_EQ(coreleft(), 0u) << "5 + 11 + 14 bytes";
    EXPECT_EQ(keeptext("", 0), kNoText);
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(textat(kept[i]), texts[i].c_str());
    releasetexts();
    EXPECT_EQ(coreleft(), 30u);
    core_setbudget(uint64_t{1} << 30);
}

}   // namespace
