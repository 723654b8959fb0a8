/*
 * Runs the sort menu on typed lines and checks the order of worklist, the text shown and the keys
 * left in force. choose puts file numbers into worklist, sortmenu passes the typed line to
 * sortfiles through dialog, and kept gives the resulting selection for comparison. The sort keys
 * are globals that outlive a call, so the tests about refusals and presets set them first.
 */
#include "select/sortfiles.h"

#include "testsupport/selcat.h"

namespace {

const char kMenu[] =
    "\r\nAvailable sorting options (change sign for decreasing order):\r\n"
    "   1 - filename        6 - date and time\r\n"
    "   2 - extension       7 - category\r\n"
    "   3 - disk name       8 - comment\r\n"
    "   4 - subdirectory    9 - .ARC file name\r\n"
    "   5 - size           10 - .ARC file extension\r\n"
    "Enter list of options separated by commas, RETURN for unsorted, ESC to abort:\r\n";

class SortFilesTest : public SelectTest {
  protected:
    // Sets worklist and nselected together, because sortfiles sorts just the first nselected
    // entries.
    static void choose(const Indices& files) {
        std::copy(files.begin(), files.end(), catalogue.worklist);
        nselected = static_cast<uint16_t>(files.size());
    }

    int sortmenu(const std::string& keys) {
        return dialog([] { return sortfiles(0); }, keys);
    }
};

struct Case {
    const char* keys;
    Indices in, out;
};

TEST_F(SortFilesTest, TheKeysTypedOrderTheSelection) {
    const Case cases[] = {
        {"\r", {6, 5, 2}, {6, 5, 2}},
        {"0,1\r", {6, 5, 2}, {6, 5, 2}},
        {"1,0,2\r", {11, 6, 5, 2}, {6, 2, 11, 5}},   // WS.COM twice: as they came
        {"1 -3\r", {11, 6, 5, 2}, {6, 2, 5, 11}},    // WORK after GAMES
        {"1,3\r", {11, 6, 5, 2}, {6, 2, 11, 5}},
        {"-5,1\r", {12, 0, 5}, {5, 0, 12}},   // the size 0 of a comment record
        {"6\r", {9, 6, 11}, {11, 6, 9}},
        {"4,,1\r", {9, 3, 5, 1}, {5, 9, 1, 3}},   // a member in its ARC file's \UTIL
    };
    // choose runs again for each case, since the sort before it has rearranged worklist in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        choose(c.in);
        EXPECT_EQ(sortmenu(c.keys), 0);
        EXPECT_EQ(kept(), c.out);
    }
    // shown holds the last dialog alone, so this text belongs to the "4,,1" case and has to follow
    // if another case is added at the end.
    EXPECT_EQ(shown, std::string(kMenu) + "4,,1\r\nSorting...\r\n");
}

TEST_F(SortFilesTest, UnsortedShowsNoSortingAndKeepsTheKeysForLater) {
    choose({6, 5, 2});
    EXPECT_EQ(sortmenu("-3,4\r"), 0);
    // "-3,4" is stored as two keys: disk name descending, then subdirectory ascending.
    EXPECT_EQ(nsortkeys, 2);
    EXPECT_EQ(sortkeys[0].key, 3);
    EXPECT_EQ(sortkeys[0].dir, -1);
    EXPECT_EQ(sortkeys[1].key, 4);
    EXPECT_EQ(sortkeys[1].dir, 1);
    EXPECT_EQ(sortmenu("\r"), 0);
    // The menu is followed by the end of the typed line and no "Sorting...", which tells the
    // unsorted path from a sort that moved nothing.
    EXPECT_EQ(shown, std::string(kMenu) + "\r\n");
    // RETURN alone counts as one key numbered 0, so it replaces both earlier keys instead of
    // leaving an empty list.
    EXPECT_EQ(nsortkeys, 1);
    EXPECT_EQ(sortkeys[0].key, 0);
}

// The x after RETURN answers "hit any key". ESC aborts without such a wait, so its case has no x.
TEST_F(SortFilesTest, RefusalsLeaveTheSelectionAndTheKeysAsTheyWere) {
    const Refusal cases[] = {
        {"1,2,3,4,5,6,7,8,9,10,1,2\rx", "1,2,3,4,5,6,7,8,9,10,1,2\r\n\a\r\nToo many sort keys - hit any key"},
        {"-11\rx", "-11\r\n\a\r\nIllegal sort option -11 - hit any key"},
        {"1,11\rx", "1,11\r\n\a\r\nIllegal sort option 11 - hit any key"},
        {"1,a\rx", "1,a\r\n\a\r\nError, bad sort option a - hit any key"},
        {"\x1b", "*** Command aborted ***\r\n"},
    };
    const Indices in = {6, 5, 2};
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.keys);
        choose(in);
        // A key that none of the refused lines begins with, so a line that was stored in part
        // would show: "1,11" would leave key 1 here.
        sortkeys[0] = {2, -1};
        nsortkeys = 1;
        EXPECT_EQ(sortmenu(c.keys), 1);
        EXPECT_EQ(shown, std::string(kMenu) + c.shown);
        EXPECT_EQ(kept(), in);
        EXPECT_EQ(sortkeys[0].key, 2);
        EXPECT_EQ(sortkeys[0].dir, -1);
        EXPECT_EQ(nsortkeys, 1);
        // A refused line must not keep any core.
        EXPECT_EQ(coreleft(), before);
    }
}

TEST_F(SortFilesTest, ALineOfSeparatorsOnlyIsNotUnderstood) {
    choose({6, 5, 2});
    // Empties the captured output first, so that the comparison below sees this dialog only.
    console();
    type(", ,\r");
    EXPECT_THROW(sortfiles(0), InputEnded);   // "What?" flushes the keys and waits
    EXPECT_EQ(plain(console()), std::string(kMenu) + ", ,\r\n\a\r\nWhat? - hit any key");
    EXPECT_EQ(kept(), Indices({6, 5, 2}));
}

TEST_F(SortFilesTest, PresetKeysSortWithoutAsking) {
    choose({11, 9, 5, 3, 1, 0});
    sortkeys[0] = {3, 1};
    sortkeys[1] = {4, 1};
    sortkeys[2] = {1, 1};
    sortkeys[3] = {2, 1};
    nsortkeys = 4;
    // No keys are supplied, so a menu shown by mistake would find nothing to read.
    EXPECT_EQ(dialog([] { return sortfiles(1); }, ""), 0);
    EXPECT_EQ(shown, "Sorting...\r\n");
    // The disk name decides first: 11 lies on GAMES and comes before 5 on WORK, although both are
    // WS.COM.
    EXPECT_EQ(kept(), Indices({11, 0, 5, 1, 3, 9}));
    sortkeys[0].key = 0;   // as the backup check leaves them: nothing moves
    choose({11, 9, 5});
    EXPECT_EQ(dialog([] { return sortfiles(1); }, ""), 0);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(kept(), Indices({11, 9, 5}));
}

}   // namespace
