/*
 * Runs the menu one pass at a time: a test queues keys with type, calls menupass and looks at what
 * the pass left behind. After use_direct_video the screen is read back with row and attr_at; the
 * other tests take the bytes sent from console. menushown links the passes, since it tells the
 * next one whether the prompt can be reused or must be drawn again. InputEnded marks a pass that
 * came to wait for a key when none was left.
 */
#include "shell/menu.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "testsupport/dialog.h"

namespace {

// The text is 39 characters long, so after one blank the echoed key lands in column 40, which
// escape sequences, counting from 1, call column 41.
const char kPrompt[] = "Enter option 1-9,B,C,D,G,L,O,Q,R,S,V,X:";

class Menu : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        conf.maxnf = 3000;
        conf.maxns = 600;
        conf.maxnv = 300;
        catalogue.ns = 1;
    }
};

TEST_F(Menu, DrawsMenuWithHighlightedLettersAndPromptOnRowSeven) {
    use_direct_video();
    type("d");
    menupass();
    EXPECT_EQ(row(0), "Options: 1,2,...,9 - 1-9 column printing    O - change cOnfiguration info");
    EXPECT_EQ(row(5), "         L - Disk Labels                    X - toggle eXpert mode");
    EXPECT_EQ(row(6), "");
    EXPECT_EQ(row(7), std::string(kPrompt) + " D");
    EXPECT_EQ(attr_at(0, 21), highattr);   // "1" of 1-9
    EXPECT_EQ(attr_at(0, 20), normattr);
    EXPECT_EQ(attr_at(0, 56), highattr);   // "O" of cOnfiguration
    EXPECT_EQ(attr_at(0, 57), normattr);
}

TEST_F(Menu, LowerCaseXTogglesExpertModeLeavingOnlyThePrompt) {
    use_direct_video();
    type("x");
    menupass();
    EXPECT_EQ(conf.expert, 1);
    EXPECT_EQ(menushown, 0);
    // The first x cleared menushown, so this pass wipes the screen and draws the prompt alone on
    // row 0 before it takes the second x.
    type("x");
    menupass();
    EXPECT_EQ(row(0), std::string(kPrompt) + " X");
    for (int r = 1; r < 25; ++r) EXPECT_EQ(row(r), "") << "row " << r;
    EXPECT_EQ(conf.expert, 0);
    EXPECT_THROW(menupass(), InputEnded);
    EXPECT_EQ(row(0), "Options: 1,2,...,9 - 1-9 column printing    O - change cOnfiguration info");
}

TEST_F(Menu, StatisticsStandUnderThePromptUntilTheNextKey) {
    use_direct_video();
    type("d");
    menupass();
    EXPECT_EQ(row(8), "");
    EXPECT_EQ(row(9), "         0  files          (3000 max)");
    EXPECT_EQ(row(10), "         1  subdirectories (600 max)");
    EXPECT_EQ(row(11), "         0  disks          (300 max)");
    EXPECT_NE(row(12).find("bytes of (contiguous) core remaining."), std::string::npos);
    EXPECT_EQ(menushown, 1);

    // "What?" flushes the keys typed ahead, so its own wait finds none.
    type("zq");
    EXPECT_THROW(menupass(), InputEnded);
    EXPECT_EQ(row(7), std::string(kPrompt) + " Z");
    EXPECT_EQ(row(9), "What? - hit any key");
    for (int r = 10; r < 25; ++r) EXPECT_EQ(row(r), "") << "row " << r;
}

// On 12 rows the statistics scroll the menu away: they stay, with a wait,
// until a key is pressed, and only then is the menu drawn again.
TEST_F(Menu, OutputThatScrollsTheMenuAwayWaitsBeforeTheRedraw) {
    // Menu and output reach down to row 12, which takes 13 rows, and the wait message needs one
    // more. On 12 rows the screen scrolls by two, so the prompt moves from row 7 to row 5.
    conf.scrlines = 12;
    use_direct_video();
    type("d");
    menupass();
    EXPECT_THROW(menupass(), InputEnded);
    EXPECT_EQ(row(5), std::string(kPrompt) + " D");
    EXPECT_EQ(row(7), "         0  files          (3000 max)");
    EXPECT_NE(row(10).find("bytes of (contiguous) core remaining."), std::string::npos);
    EXPECT_EQ(row(11), "Hit any key for main menu...");

    // The blank only ends the wait; the redraw follows in the same pass, which then finds no key
    // for the prompt.
    type(" ");
    EXPECT_THROW(menupass(), InputEnded);
    EXPECT_EQ(row(0), "Options: 1,2,...,9 - 1-9 column printing    O - change cOnfiguration info");
    EXPECT_EQ(row(7), kPrompt);
}

TEST_F(Menu, CommandsNeedingDataAreRefusedOnAnEmptyCatalogue) {
    struct Case {
        const char* key;
        const char* words;
    };
    const Case cases[] = {{"1", "No files in database!"}, {"9", "No files in database!"},
                          {"b", "No files in database!"}, {"l", "No disks in database!"},
                          {"v", "No disks in database!"}, {"\x16", "No disks in database!"}};
    for (const Case& c : cases) {
        // Empties the captured output, so that the searches below see this key's pass alone.
        console();
        type(c.key);
        menupass();
        std::string shown = console();
        EXPECT_NE(shown.find(std::string("\a\r\n\x1b[1;37;40m") + c.words), std::string::npos) << c.key;
        EXPECT_EQ(shown.find("hit any key"), std::string::npos) << c.key;
        EXPECT_EQ(menushown, 1) << c.key;
    }
}

TEST_F(Menu, RedrawSendsClearMenuAndPromptByDosCalls) {
    type("d");
    menupass();
    std::string shown = console();
    EXPECT_EQ(shown.substr(0, 7), "\x1b[H\x1b[2J");
    EXPECT_NE(shown.find("Options: 1,2,...,9 - \x1b[1;37;40m1-9\x1b[0;37;40m column printing"), std::string::npos);
    // Three blanks and two backspaces wipe the place of an old echo and leave the cursor in column
    // 41, where the reused prompt below goes directly.
    EXPECT_NE(shown.find("\x1b[8;1H" + std::string(kPrompt) + "   \b\b"), std::string::npos);
    type("d");
    menupass();
    EXPECT_EQ(console().substr(0, 14), "\x1b[8;41H  \b\bD\r\n");
}

TEST_F(Menu, ResizeWhileThePromptWaitsDrawsMenuAndPromptAgain) {
    type("d");
    menupass();
    console();
    term_setsize(100, 30);
    type("d");
    menupass();
    std::string shown = console();
    // The pass first reuses the old prompt, then meets the new size and draws everything again
    // before it echoes the queued d.
    size_t reused = shown.find("\x1b[8;41H  \b\b");
    size_t redrawn = shown.find("\x1b[H\x1b[2JOptions: 1,2,...,9");
    size_t prompt = shown.find("\x1b[8;1H" + std::string(kPrompt) + "   \b\bD");
    EXPECT_TRUE(reused < redrawn && redrawn < prompt) << shown;
}

TEST_F(Menu, QuickQuitEndsAtOnce) {
    type("\x11");
    // Quitting ends the process, so EXPECT_EXIT runs the pass in a child process and checks its
    // exit status.
    EXPECT_EXIT(menupass(), testing::ExitedWithCode(0), "");
}

TEST_F(Menu, QuitAsksAndEnterMeansYes) {
    type("q\r");
    EXPECT_EXIT(menupass(), testing::ExitedWithCode(0), "");
}

TEST_F(Menu, QuitAnsweredNoReturnsToThePrompt) {
    type("qn");
    menupass();
    EXPECT_NE(console().find("Return to DOS (Y/N)? "), std::string::npos);
    EXPECT_EQ(menushown, 1);
}

}   // namespace
