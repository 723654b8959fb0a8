/*
 * Checks the splitting of single filespecs, then whole typed dialogs, by their screen rows, the
 * resulting list and the core left afterwards. Keys are queued before GET_LIST runs, and comparing
 * coreleft with an earlier value shows that lines and nodes were all given back.
 */
#include "names/lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testsupport/dialog.h"

namespace {

struct SpecCase {
    const char* filespec;
    const char* name;
    const char* ext;
};

TEST(SplitspecTest, SplitsAsTabled) {
    const SpecCase cases[] = {
        {"*.*", "*", "*"},
        {"*", "*", ""},
        {"*.TXT", "*", "TXT"},
        {"READ*.*", "READ*", "*"},
        {"ABCDEFGHI.TX", "ABCDEFGH", ""},
        {"ABCDEFGH.TX", "ABCDEFGH", "TX"},
        {".BAK", "", "BAK"},
        {"A.B.C", "A", "B.C"},
        {"A.BCDE", "A", "BCD"},
        {"A.", "A", ""},
        {"", "", ""},
    };
    for (const SpecCase& c : cases) {
        FileSpec node;
        // Filled with junk so that a missing NUL or an ext left unset shows up; splitspec must not
        // rely on a zeroed node.
        std::memset(&node, 'x', sizeof node);
        splitspec(c.filespec, &node);
        EXPECT_STREQ(node.name, c.name) << c.filespec;
        EXPECT_STREQ(node.ext, c.ext) << c.filespec;
    }
}

// What a list holds, as "NAME.EXT" per node.
std::vector<std::string> filespecs(const FileSpec* head) {
    std::vector<std::string> out;
    // The dot is added even without an extension, hence "ABCDEFGH." in the expected lists.
    for (; head != nullptr; head = head->next) out.push_back(std::string(head->name) + "." + head->ext);
    return out;
}

class GetListTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        use_direct_video();
        // Taken after the dialog and video are set up, so their own core does not count as a leak.
        free_at_start = coreleft();
    }
    uint32_t free_at_start = 0;
};

TEST_F(GetListTest, EmptyFirstLineGivesNone) {
    type("\r");
    EXPECT_EQ(GET_LIST(), nullptr);
    EXPECT_EQ(aborted, 0);
    EXPECT_EQ(row(0), "Filespec:");
}

TEST_F(GetListTest, ReadsSpecsInTypedOrderUpperCased) {
    type("*.txt\rREAD*.*\rabcdefghijklm\r\r");
    FileSpec* list = GET_LIST();
    EXPECT_EQ(filespecs(list), (std::vector<std::string>{"*.TXT", "READ*.*", "ABCDEFGH."}));
    EXPECT_EQ(row(0), "Filespec: *.TXT");
    EXPECT_EQ(row(1), "Filespec: READ*.*");
    EXPECT_EQ(row(2), "Filespec: ABCDEFGHIJKL");   // the line holds 12
    EXPECT_EQ(row(3), "Filespec:");
    freelist(list);
    EXPECT_EQ(coreleft(), free_at_start);
}

TEST_F(GetListTest, EscapeDiscardsEverythingTyped) {
    // Esc comes at the third prompt, when two nodes are already linked and have to be freed.
    type("*.TXT\rREAD*.*\r\x1b");
    EXPECT_EQ(GET_LIST(), nullptr);
    EXPECT_NE(aborted, 0);
    EXPECT_EQ(coreleft(), free_at_start);
}

// Room for the first line and its node, then for the second line only.
TEST_F(GetListTest, OutOfMemoryFreesThePartialList) {
    constexpr uint32_t kLine = 13;
    uint64_t held = (uint64_t{1} << 30) - free_at_start;
    // The first line is released before the second is read. At the failure one node and the second
    // line are held, and the remaining room is one byte short of another node.
    core_setbudget(held + sizeof(FileSpec) + kLine + sizeof(FileSpec) - 1);
    type("*.TXT\rREAD*.*\r");
    type(" ");   // the key that the message waits for
    EXPECT_EQ(GET_LIST(), nullptr);
    EXPECT_EQ(row(conf.scrlines - 1), "Out of memory in GET_LIST - hit any key");
    EXPECT_EQ(coreleft(), sizeof(FileSpec) + kLine + sizeof(FileSpec) - 1);
}

TEST(FreelistTest, NoneIsAllowed) {
    freelist(nullptr);
    // Sets a budget of its own, so the result does not depend on one left by an earlier test.
    core_setbudget(uint64_t{1} << 30);
    uint32_t before = coreleft();
    FileSpec* a = newspec();
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->name, "");
    EXPECT_STREQ(a->ext, "");
    EXPECT_EQ(a->next, nullptr);
    a->next = newspec();
    ASSERT_NE(a->next, nullptr);
    freelist(a);
    EXPECT_EQ(coreleft(), before);
}

}   // namespace
