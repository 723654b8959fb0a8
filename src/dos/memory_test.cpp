/*
 * Checks charging, zero fill and the reporting cap; the budget is shared by the whole process, so
 * each test sets its own first.
 */
#include "dos/memory.h"

#include <gtest/gtest.h>

namespace {

// A budget of 1000 bytes above whatever is held already.
void budget_of_1000() {
    core_setbudget(1 << 20);
    // The first call makes coreleft() 2^20 less the bytes held, so the difference is what is held:
    // with 200 held, the budget becomes 1200.
    core_setbudget((1 << 20) - coreleft() + 1000);
}

TEST(CoreBudget, AllocationsAreChargedAndGivenBack) {
    budget_of_1000();
    void* a = core_alloc(600);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(coreleft(), 400u);
    EXPECT_EQ(core_alloc(401), nullptr);
    CoreStr s = core_strdup("abc");
    ASSERT_TRUE(s);
    EXPECT_EQ(coreleft(), 396u);
    core_free(a);
    s.reset();
    EXPECT_EQ(coreleft(), 1000u);
}

TEST(CoreBudget, BlocksAreZeroFilled) {
    core_setbudget(1 << 20);
    auto* p = static_cast<unsigned char*>(core_alloc(64));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(p[i], 0);
    core_free(p);
}

TEST(CoreBudget, ReportedFreeCoreIsCappedAt31Bits) {
    core_setbudget(uint64_t{1} << 40);
    EXPECT_EQ(coreleft(), 0x7fffffffu);
}

}   // namespace
