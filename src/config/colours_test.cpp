/*
 * Drives setcolors with queued keys and checks the settings it leaves in conf and what reaches the
 * screen. The fixture starts from defconf with the console output emptied, and changed_by compares
 * conf before and after a run, so a key sequence is judged by the cell it altered. With DOS calls
 * the output is compared as escape sequences, with direct video as screen rows, attributes and
 * port writes. The keys must end with Enter, or setcolors would go on reading, and must begin with
 * an answer to the colour question unless screenio is 1.
 */
#include "config/colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/defaults.h"
#include "dos/video.h"
#include "testsupport/dialog.h"

namespace {

const char kUp[] = "\x1b[A", kDown[] = "\x1b[B", kRight[] = "\x1b[C", kLeft[] = "\x1b[D", kHome[] = "\x1b[H";

class Colours : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        defconf();
        // Takes and drops what the set-up wrote, so that a test sees just the output of its own
        // run.
        console();
    }

    // The slot and column whose value the keys changed, as "slot/column".
    static std::string changed_by(const std::string& keys) {
        // The answer to the colour question changes wantcolor, which is not compared, so it does
        // not show up in the result.
        Configuration before = conf;
        type(keys + "\r");
        setcolors();
        const uint16_t* was[3] = {before.colattr, before.colfg, before.colbg};
        const uint16_t* now[3] = {conf.colattr, conf.colfg, conf.colbg};
        std::string found;
        for (int column = 0; column < 3; ++column) {
            for (int slot = 0; slot < kColourSlots; ++slot) {
                if (was[column][slot] != now[column][slot]) {
                    found += std::to_string(slot) + "/" + std::to_string(column) + " ";
                }
            }
        }
        return found;
    }
};

TEST_F(Colours, DosCallsScreenShowsEachSlotInItsOwnColours) {
    type("n\r");
    setcolors();
    const std::string norm = "\x1b[0;37;40m", high = "\x1b[1;37;40m", status = "\x1b[0;30;47m";
    // Escape sequences count from 1 and give the row first: gotoxy(19, 7) appears as 8;20 and the
    // closing gotoxy(0, 12) as 13;1. No border row is expected, as that needs screenio 2.
    EXPECT_EQ(console(), "Do you want color? N\bN\r\n\x1b[=2h" + norm +
                             "\x1b[H\x1b[2J"
                             "Use + and - keys to cycle forward and backward through colors,\r\n"
                             "cursor arrow keys to select which item is to be changed, and ENTER\r\n"
                             "when done.  On a monochrome system, blue on black will give underline.\r\n"
                             "\x1b[6;20HAttribute   Foreground  Background\r\n\x1b[8;1H" +
                             norm + "  Normal text" + norm + "      none        white       black  \r\n" + high +
                             "  Highlights   " + norm + "    bold        white       black  \r\n" + status +
                             "  Status info  " + norm +
                             "    none        black       white  \r\n"
                             "\x1b[8;20H\x1b[13;1H");
    EXPECT_EQ(conf.wantcolor, 0);
}

TEST_F(Colours, KeysMoveTheSelectedCellWithTheirWraps) {
    use_direct_video(2);
    struct Case {
        std::string keys;
        const char* cell;
    };
    // The closing + marks the cell where the keys before it led. Left then Up, for example, goes
    // from 0/0 to 0/2, wraps to the border's missing 3/2 and moves once more to 2/2.
    const Case cases[] = {
        {"+", "0/0 "},
        {std::string(kRight) + "+", "0/1 "},
        {std::string(kRight) + kRight + kRight + "+", "0/0 "},
        {std::string(kLeft) + "+", "0/2 "},
        {std::string(kDown) + kDown + kDown + "+", "3/0 "},
        {std::string(kDown) + kDown + kDown + kDown + "+", "0/0 "},
        {std::string(kUp) + "+", "3/0 "},
        {std::string(kDown) + kRight + kHome + "+", "0/0 "},
        {std::string("x+"), "0/0 "},
        // The border has no background cell: arrows pass over it.
        {std::string(kDown) + kDown + kLeft + kDown + "+", "0/2 "},
        {std::string(kLeft) + kUp + "+", "2/2 "},
        {std::string(kDown) + kDown + kDown + kRight + kRight + "+", "3/0 "},
        {std::string(kDown) + kDown + kDown + kLeft + "+", "3/1 "},
    };
    for (const Case& c : cases) {
        // This leaves the colours as the case before set them. That does no harm, because
        // changed_by takes its own copy at the start of each run.
        defconf();
        EXPECT_EQ(changed_by("n" + c.keys), c.cell) << c.keys;
    }
}

TEST_F(Colours, PlusAndMinusWrapAtTheColumnEnds) {
    // Right and + take foreground 0 from 7 to 0, Left and - take attribute 0 from 0 to 3, and Down
    // with two - takes attribute 1 from 1 through 0 to 3.
    type(std::string("n") + kRight + "+" + kLeft + "-" + kDown + "--\r");
    setcolors();
    EXPECT_EQ(conf.colfg[0], 0);     // white to black
    EXPECT_EQ(conf.colattr[0], 3);   // none to bold+blink
    EXPECT_EQ(conf.colattr[1], 3);   // bold, blink, ... bold+blink
}

TEST_F(Colours, AnyOtherKeyBeeps) {
    // The ? is no key that press knows, so move returns false and the bell sounds without moving
    // the selection.
    type("n?\r");
    setcolors();
    std::string shown = console();
    // The bell at the selected cell, then the table drawn again.
    EXPECT_NE(shown.find("\x1b[8;20H\a\x1b[8;1H"), std::string::npos) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\a'), 1);
}

TEST_F(Colours, MonochromeAsksNoColourAndOffersThreeSlots) {
    use_direct_video(1);
    // No answer is queued before the arrows here. The rows end at slot 2, so one Up wraps to it
    // and three Downs come back to slot 0.
    EXPECT_EQ(changed_by(kUp + std::string("+")), "2/0 ");
    EXPECT_EQ(changed_by(std::string(kDown) + kDown + kDown + "+"), "0/0 ");
    EXPECT_EQ(row(0), "Use + and - keys to cycle forward and backward through colors,");
    EXPECT_EQ(row(10), "");
}

TEST_F(Colours, ColourAdapterShowsTheBorderLimitedToBold) {
    use_direct_video(2);
    // Blink alone is not kept for the border: drawing turns 2 into 0, and in the second run 3 into
    // 1, without a key being pressed.
    conf.colattr[3] = 2;
    type("y\r");
    setcolors();
    EXPECT_EQ(conf.wantcolor, 1);
    EXPECT_EQ(row(5), "                   Attribute   Foreground  Background");
    EXPECT_EQ(row(7), "  Normal text      none        white       black");
    EXPECT_EQ(row(8), "  Highlights       bold        white       black");
    EXPECT_EQ(row(9), "  Status info      none        black       white");
    EXPECT_EQ(row(10), "  Border color     none        black");
    EXPECT_EQ(conf.colattr[3], 0);
    EXPECT_EQ(attr_at(7, 2), normattr);
    EXPECT_EQ(attr_at(8, 2), highattr);
    EXPECT_EQ(attr_at(9, 2), statattr);
    EXPECT_EQ(attr_at(10, 2), normattr);
    EXPECT_EQ(port_written(0x3d8), 0x29);   // colour burst on
    EXPECT_EQ(port_written(0x3d9), 0x30);

    conf.colattr[3] = 3;
    type("n\r");
    setcolors();
    EXPECT_EQ(row(10), "  Border color     bold        black");
    EXPECT_EQ(conf.colattr[3], 1);
    // Answering n brings back mode byte 0x2d, the value defconf gives, where y had left 0x29.
    EXPECT_EQ(port_written(0x3d8), 0x2d);
    EXPECT_EQ(port_written(0x3d9), 0x38);
}

TEST_F(Colours, ValuesOfADamagedFileShowAsUnknownAndWrapIntoRange) {
    use_direct_video(2);
    conf.colfg[0] = 9;
    conf.colbg[0] = 200;
    type(std::string("n") + kRight + "+" + kRight + "-\r");
    setcolors();
    EXPECT_EQ(conf.colfg[0], 0);
    EXPECT_EQ(conf.colbg[0], 7);
    // No key touches this cell, so the value stays 12, and name() gives "?" rather than reading
    // past the eight colour names.
    conf.colfg[1] = 12;
    type("n\r");
    setcolors();
    EXPECT_EQ(row(8), "  Highlights       bold        ?           black");
}

}   // namespace
