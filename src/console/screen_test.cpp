/*
 * Drives the screen driver through its three outlets: DOS calls, direct video and the report
 * stream. Each test picks a method, writes, then compares the collected console bytes, the rows
 * and attributes in text memory, the adapter ports or a temporary report file. cursorpos,
 * menushown and conf are shared globals, so tests set the ones they depend on before the call
 * under test. In direct video a row is 160 bytes, two per cell, which is why cursor positions are
 * written as cells times two.
 */
#include "console/screen.h"
#include "dos/conout.h"

#include <cstdio>
#include <string>

#include "console/message.h"
#include "console/position.h"
#include "testsupport/dialog.h"

namespace {

const std::string kHigh = "\x1b[1;37;40m";   // setattr 1 with the start-up colours
const std::string kNorm = "\x1b[0;37;40m";   // setattr 0

class ScreenTest : public DialogTest {
  protected:
    void TearDown() override {
        // A test that closes the report itself must set the pointer back to null, or the stream
        // would be closed twice here.
        if (report != nullptr) std::fclose(report);
        DialogTest::TearDown();
    }

    // Sends the report stream to a temporary file.
    void open_report() {
        report = std::tmpfile();
        target.outfp = report;
    }

    // Reads the temporary file back from its start, so open_report has to come first.
    std::string report_bytes() {
        std::fflush(report);
        std::rewind(report);
        std::string bytes;
        for (int c; (c = std::fgetc(report)) != EOF;) bytes.push_back(static_cast<char>(c));
        return bytes;
    }

    // Leaves cursorpos just behind the text, and some tests go on from there.
    static void fill_row(int r, const char* text) {
        cursorpos = static_cast<uint16_t>(r * 160);
        putstr(text, 1);
    }

    FILE* report = nullptr;
};

TEST_F(ScreenTest, PlacingTheCursorPutsWhatWasWrittenOnTheTerminal) {
    std::string terminal;
    // With collecting on, characters would stop in the capture buffer of conout and never reach
    // the terminal layer.
    conout_capture(false);
    term_discard_output(false);
    term_capture_output(&terminal);
    for (uint16_t method : {0, 2}) {
        use_direct_video(method);
        terminal.clear();
        putstr("Loading from C:\\MARVOLAN.DIR...", 1);
        EXPECT_EQ(terminal, "") << method;
        setcursor(1);
        EXPECT_NE(terminal.find("Loading from C:\\MARVOLAN.DIR..."), std::string::npos) << method;
    }
    // The string is local to this test, so the terminal layer must let go of it before it goes out
    // of scope.
    term_capture_output(nullptr);
    term_discard_output(true);
}

TEST_F(ScreenTest, ReportStreamOnTheScreenLandsInVideoMemoryAtTheCursor) {
    use_direct_video();
    fill_row(23, "above");
    cursorpos = 24 * 160;
    menushown = 1;
    putstr("first\nsecond\b\bX\rS", 0);
    // Written straight to the stream, without putstr, the text must land in the same cells. Two
    // line ends scroll "above" from row 23 to row 21.
    std::fputs("\nthird\a", target.outfp);
    // Each line end on the bottom row scrolled the screen.
    EXPECT_EQ(row(21), "above");
    EXPECT_EQ(row(22), "first");
    EXPECT_EQ(row(23), "SecoXd");
    EXPECT_EQ(row(24), "third");
    EXPECT_EQ(cursorpos, (24 * 80 + 5) * 2);
    EXPECT_EQ(console(), "\a");   // only the bell reached the terminal
    EXPECT_EQ(menushown, 0);
}

TEST_F(ScreenTest, StringNearScreenEndScrollsOnceThenWritesAll) {
    use_direct_video();
    fill_row(1, "second row");
    menushown = 1;
    // Five cells are left for ten characters. The scroll takes the cursor up to row 23, column 75,
    // so "01234" ends that row and "56789" starts the last one.
    cursorpos = (25 * 80 - 5) * 2;
    putstr("0123456789", 1);
    EXPECT_EQ(row(0), "second row");
    EXPECT_EQ(row(23), std::string(75, ' ') + "01234");
    EXPECT_EQ(row(24), "56789");
    EXPECT_EQ(cursorpos, (24 * 80 + 5) * 2);
    EXPECT_EQ(menushown, 0);
}

TEST_F(ScreenTest, NewlineOnLastRowScrollsAndAsksForMenu) {
    use_direct_video();
    fill_row(24, "bottom");
    menushown = 1;
    newline(1);
    EXPECT_EQ(row(23), "bottom");
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(attr_at(24, 0), normattr);
    EXPECT_EQ(cursorpos, 24 * 160);
    EXPECT_EQ(menushown, 0);

    // Away from the bottom row nothing scrolls, so the menu still counts as shown.
    menushown = 1;
    cursorpos = 10 * 160 + 20;
    newline(1);
    EXPECT_EQ(cursorpos, 11 * 160);
    EXPECT_EQ(menushown, 1);
}

TEST_F(ScreenTest, NewlineWithDosCallsIsCrLf) {
    menushown = 1;
    newline(1);
    EXPECT_EQ(console(), "\r\n");
    EXPECT_EQ(menushown, 1);
}

struct FieldCase {
    int width;
    const char* text;
    const char* shown;
};

const FieldCase kFields[] = {
    {5, "ABCDEFG", "ABCDE"},
    {5, "AB", "AB   "},
    {0, "AB", ""},
    {-3, "AB", ""},
};

TEST_F(ScreenTest, FieldIsCutOrPaddedToItsWidthEverywhere) {
    for (const FieldCase& f : kFields) {
        SCOPED_TRACE(f.text + std::string(" width ") + std::to_string(f.width));
        // The previous case ended in direct video, so the method is set again each time.
        conf.screenio = 0;
        putfield(f.width, f.text, 1);
        EXPECT_EQ(console(), f.shown);

        open_report();
        putfield(f.width, f.text, 0);
        EXPECT_EQ(report_bytes(), f.shown);
        std::fclose(report);
        report = nullptr;

        use_direct_video();
        // The x cells show that nothing past the field is touched: width 5 with "AB" gives "AB
        // xxxxx".
        fill_row(0, "xxxxxxxxxx");
        cursorpos = 0;
        putfield(f.width, f.text, 1);
        EXPECT_EQ(row(0), f.shown + std::string("xxxxxxxxxx").substr(std::string(f.shown).size()));
        EXPECT_EQ(cursorpos, 2 * std::string(f.shown).size());
    }
}

TEST_F(ScreenTest, NegativeBlanksMoveBackWithoutWriting) {
    use_direct_video();
    fill_row(0, "ABCDE");
    // The cursor stands at byte 10 after five characters; two cells back is byte 6.
    putblanks(-2, 1);
    EXPECT_EQ(cursorpos, 6);
    EXPECT_EQ(row(0), "ABCDE");

    conf.screenio = 0;
    // Empties the collection, so the comparison below sees only the next two calls.
    console();
    putblanks(-2, 1);
    putblanks(3, 1);
    EXPECT_EQ(console(), "\b\b   ");

    open_report();
    // A report cannot step back, so a negative count writes nothing there.
    putblanks(-2, 0);
    putblanks(2, 0);
    EXPECT_EQ(report_bytes(), "  ");
}

TEST_F(ScreenTest, ReportStreamGetsCodesUnchanged) {
    open_report();
    putstr("A\fB\tC\n", 0);
    putline("end", 0);
    EXPECT_EQ(report_bytes(), "A\fB\tC\nend\n");
    EXPECT_EQ(console(), "");
}

TEST_F(ScreenTest, HighlightCodesWithDosCalls) {
    putstr("a\fb\tc\nd", 1);
    EXPECT_EQ(console(), "a" + kHigh + "b" + kNorm + "c\r\nd");
}

// The \t returns to the attribute in force when putstr began, here the status one, not to the
// normal one.
TEST_F(ScreenTest, HighlightCodesInDirectVideoReturnToStartAttribute) {
    use_direct_video();
    setattr(2);
    putstr("a\fb\tc", 1);
    EXPECT_EQ(row(0), "abc");
    EXPECT_EQ(attr_at(0, 0), statattr);
    EXPECT_EQ(attr_at(0, 1), highattr);
    EXPECT_EQ(attr_at(0, 2), statattr);
    EXPECT_EQ(cursorpos, 6);
}

struct AttrCase {
    uint16_t code, fg, bg;
    uint8_t attr;
};

TEST_F(ScreenTest, AttributeOfSlot) {
    // ANSI colours have red in bit 0 and blue in bit 2, the PC the reverse: foreground 3 becomes 6
    // and background 4 becomes 1, giving 0x16. Code 1 adds 0x08, code 2 adds 0x80, and code 3 adds
    // both, giving 0x9e.
    const AttrCase cases[] = {
        {1, 3, 4, 0x1e}, {0, 3, 4, 0x16}, {2, 3, 4, 0x96}, {3, 3, 4, 0x9e},
        {0, 7, 0, 0x07}, {0, 1, 6, 0x34}, {0, 0, 7, 0x70},
    };
    for (const AttrCase& c : cases) {
        conf.colattr[1] = c.code;
        conf.colfg[1] = c.fg;
        conf.colbg[1] = c.bg;
        EXPECT_EQ(attrof(1), c.attr) << c.code << " " << c.fg << " " << c.bg;
    }
}

TEST_F(ScreenTest, SetscreenProgramsColourAdapter) {
    conf.colfg[3] = 1;   // red border: PC colour 4
    for (uint16_t colour : {0, 1}) {
        conf.wantcolor = colour;
        use_direct_video(2);
        EXPECT_EQ(cgamode, colour ? 0x29 : 0x2d);
        EXPECT_EQ(port_written(0x3d8), cgamode);
        EXPECT_EQ(port_written(0x3d9), 0x34);
        // The attribute 0x07 is the high byte and the space 0x20 the low one, as a cell lies in
        // memory.
        EXPECT_EQ(blankcell, 0x0720);
    }
}

TEST_F(ScreenTest, SetscreenLeavesColourAdapterAloneOtherwise) {
    use_direct_video(1);
    conf.wantcolor = 1;
    conf.screenio = 0;
    setscreen(0);
    EXPECT_EQ(console(), "");
    setscreen(1);
    EXPECT_EQ(console(), "\x1b[=3h");
    EXPECT_EQ(port_written(0x3d8), 0);
    EXPECT_EQ(port_written(0x3d9), 0);
}

TEST_F(ScreenTest, BlockWritesTurnVideoBackOnWithSnowCheck) {
    use_direct_video(2);
    conf.snowchk = 1;
    // Zeroed by hand, so that a later write of cgamode to the port can be seen.
    outportb(0x3d8, 0);
    putch('x', 1);
    EXPECT_EQ(port_written(0x3d8), 0);   // single cells only wait for retrace
    EXPECT_EQ(row(0), "x");
    clrscr(1);
    EXPECT_EQ(port_written(0x3d8), cgamode);
    EXPECT_EQ(row(0), "");

    conf.snowchk = 0;
    outportb(0x3d8, 0);
    clreos(1);
    EXPECT_EQ(port_written(0x3d8), 0);
}

TEST_F(ScreenTest, HardwareCursorGoesToAdaptersController) {
    for (uint16_t method : {1, 2}) {
        use_direct_video(method);
        cursorpos = (12 * 80 + 34) * 2;
        setcursor(1);
        uint16_t data_port = method == 1 ? 0x3b5 : 0x3d5;
        // The controller counts cells, not bytes: cell 994 is 0x03e2, with 0x03 in register 0x0e
        // and 0xe2 in 0x0f.
        int cell = crtc_register(data_port, 0x0e) << 8 | crtc_register(data_port, 0x0f);
        EXPECT_EQ(cell, 12 * 80 + 34);
    }
}

TEST_F(ScreenTest, HighlightFieldPadsInNormalAttribute) {
    use_direct_video();
    puthighfield(4, "AB");
    EXPECT_EQ(row(0), "AB");
    EXPECT_EQ(attr_at(0, 1), highattr);
    EXPECT_EQ(attr_at(0, 2), normattr);
    // The cursor passes the two padding blanks as well: four cells, eight bytes.
    EXPECT_EQ(cursorpos, 8);

    conf.screenio = 0;
    puthighfield(4, "ABCDEF");
    EXPECT_EQ(console(), kHigh + "ABCD" + kNorm);
}

}   // namespace
