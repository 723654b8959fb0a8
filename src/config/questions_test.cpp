#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/defaults.h"
#include "config/review.h"
#include "dos/ioctl.h"
#include "dos/keyboard.h"
#include "dos/terminal.h"
#include "names/lists.h"
#include "testsupport/catfixture.h"

namespace {

// The answer to each question in the order asked with the defaults in
// force (oneline, dates and time on): Enter keeps every value, D keeps DOS
// calls.
std::vector<std::string> enter_to_all() {
    std::vector<std::string> keys(28, "\r");
    keys[0] = "aa";     // the two indexing drives
    keys[26] = "d\r";   // screen I/O, then raw mode
    return keys;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string all;
    for (const std::string& k : keys) all += k;
    return all;
}

// Each entry ends in a space, so two entries read "A.B *.TXT " and an empty list gives an empty
// string.
std::string listed(const FileSpec* spec) {
    std::string all;
    for (; spec != nullptr; spec = spec->next) all += std::string(spec->name) + "." + spec->ext + " ";
    return all;
}

class Questions : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        defconf();
        // Takes and drops the output so far, so that the next call returns only what the questions
        // print.
        console();
    }

    // Runs the whole list with `keys`, which must all be taken; returns
    // what the console showed.
    static std::string ask(const std::string& keys) {
        // The '#' marks the end of the keys. If a question is left out, the read after askconf()
        // meets an unused key instead; if one is added, it swallows the '#'. Either way the check
        // fails.
        type(keys + "#");
        askconf();
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        return plain(console());
    }

    // Question `n` answered with `typed`, which leaves out the `skipped`
    // questions after it; Enter to all others.
    static std::string answer(int n, const std::string& typed, int skipped = 0) {
        std::vector<std::string> keys = enter_to_all();
        keys[n] = typed;
        // The keys of questions that will not be asked must go, or each later key would answer the
        // wrong question. With n = 14 and skipped = 2, entries 15 and 16 are removed and the next
        // key goes to the volume name, question 17.
        keys.erase(keys.begin() + n + 1, keys.begin() + n + 1 + skipped);
        return ask(joined(keys));
    }
};

TEST_F(Questions, EveryPromptInOrderWithItsDefault) {
    std::string shown = ask(joined(enter_to_all()));
    // A default is printed and then backed over with one \b for each character, so 3000 is
    // followed by four. The drive and screen I/O prompts offer none and show just the key typed.
    EXPECT_EQ(shown,
              "Enter first disk drive to be used for diskette indexing? A\r\n"
              "Enter second disk drive to be used for diskette indexing? A\r\n"
              "\r\nNote: this does not change the logged drive\r\n"
              "(the drive used for Get/Write if not explicitly specified).\r\n"
              "Enter max number of files: 3000\b\b\b\b\r\n"
              "Enter max number of subdirectories: 600\b\b\b\r\n"
              "Enter max number of disks: 300\b\b\b\r\n"
              "Do you want to extract info from .ARC files? N\b\r\n"
              "Do you want to create .BAK files? Y\b\r\n"
              "Enter printer width (columns): 80\b\b\r\n"
              "Enter (printable) lines per page on printer: 60\b\b\r\n"
              "Enter number of spaces for left margin: 0\b\r\n"
              "Print all info on the same line if possible? Y\b\r\n"
              "Truncate long lines? N\b\r\n"
              "Pause at end of page? N\b\r\n"
              "Flag duplicate file names? N\b\r\n"
              "Print file sizes? Y\b\r\n"
              "Print file update dates? Y\b\r\n"
              "Include time? Y\b\r\n"
              "Include seconds? Y\b\r\n"
              "Print volume name? Y\b\r\n"
              "Print subdirectory names? Y\b\r\n"
              "Print .ARC file name for members of .ARC file? Y\b\r\n"
              "Print comments? Y\b\r\n"
              "Print categories? Y\b\r\n"
              "Date style, 0=mm/dd/yy, 1=dd/mm/yy, 2=yy/mm/dd, 3=01-Jan-87: 0\b\r\n"
              "Start in expert mode (menu display off)? N\b\r\n"
              "PF key layout matching IBM PC? Y\b\r\n"
              "Do you want to change the exception list? N\b\r\n"
              "Screen I/O: D=Dos calls, M=Monochrome, C=Color graphics adaptor: D\r\n"
              "Want raw mode (faster screen I/O)? N\b\r\n"
              "Do you want to change the screen colors? N\b\r\n");
    EXPECT_EQ(conf.maxnf, 3000);
    EXPECT_EQ(listed(conf.exceptlist), "COMMAND.COM ");
}

TEST_F(Questions, EachYesNoQuestionSetsItsOwnFlag) {
    struct Case {
        int n;
        uint16_t Configuration::*flag;
    };
    const Case cases[] = {
        {4, &Configuration::arcinfo},    {5, &Configuration::makebak},     {11, &Configuration::pagepause},
        {12, &Configuration::dupflag},   {13, &Configuration::prsize},     {16, &Configuration::prsecs},
        {17, &Configuration::prvol},     {18, &Configuration::prdir},      {19, &Configuration::prarc},
        {20, &Configuration::prcomment}, {21, &Configuration::prcategory}, {23, &Configuration::expert},
        {24, &Configuration::ibmpf},
    };
    for (const Case& c : cases) {
        defconf();
        const uint16_t was = conf.*c.flag;
        answer(c.n, was ? "n" : "y");
        EXPECT_EQ(conf.*c.flag, !was) << "question " << c.n;
    }
}

TEST_F(Questions, NumbersAreTakenAsSixteenBitsWithTheLimitRules) {
    struct Case {
        int n;
        const char* typed;
        uint16_t* field;
        uint16_t expected;
        bool limited_line;   // "Limited to 16379" shown
        bool asked_again;    // "Must be at least 1" shown
    };
    // Lets the signed printer fields share the table's unsigned pointer. Reading an int16_t
    // through its unsigned counterpart is allowed, and -5 then compares as 0xfffb.
    auto word = [](int16_t& w) { return reinterpret_cast<uint16_t*>(&w); };
    // The limits are cut after the number is reduced to 16 bits: 99999 becomes 34463, still above
    // 16379, so 16379 is stored. 20000 subdirectories are cut without a notice because only the
    // question about files asks for one. The printer numbers have no range check, so 0 and
    // negative values are kept, and 70000 becomes 4464.
    const Case cases[] = {
        {1, "5000\r", &conf.maxnf, 5000, false, false},
        {1, "16379\r", &conf.maxnf, 16379, false, false},
        {1, "16380\r", &conf.maxnf, 16379, true, false},
        {1, "-1\r", &conf.maxnf, 16379, true, false},
        {1, "0\r7\r", &conf.maxnf, 7, false, true},
        {1, "65536\r\r", &conf.maxnf, 3000, false, true},   // low bits 0; Enter keeps
        {2, "20000\r", &conf.maxns, 16379, false, false},
        {2, "-1\r", &conf.maxns, 16379, false, false},
        {3, "99999\r", &conf.maxnv, 16379, false, false},
        {3, "0\r\r", &conf.maxnv, 300, false, true},
        {6, "0\r", word(conf.prwidth), 0, false, false},
        {6, "-5\r", word(conf.prwidth), 0xfffb, false, false},
        {6, "-1\r", word(conf.prwidth), 0xffff, false, false},
        {7, "70000\r", word(conf.prlines), 70000 - 65536, false, false},
        {8, "12AB\r", word(conf.lmargin), 12, false, false},
    };
    for (const Case& c : cases) {
        defconf();
        std::string shown = answer(c.n, c.typed);
        EXPECT_EQ(*c.field, c.expected) << c.typed;
        EXPECT_EQ(shown.find("Limited to 16379\r\n") != std::string::npos, c.limited_line) << c.typed;
        EXPECT_EQ(shown.find("Must be at least 1\r\n") != std::string::npos, c.asked_again) << c.typed;
    }
}

// The printer numbers are shown as the display shows them, signed.
TEST_F(Questions, NegativePrinterNumbersAreOfferedAsTheyAreShown) {
    conf.prwidth = -1;
    conf.prlines = -2;
    conf.lmargin = -30;
    std::string shown = ask(joined(enter_to_all()));
    // The minus sign counts as a character to back over, so -30 is followed by three \b.
    EXPECT_NE(shown.find("Enter printer width (columns): -1\b\b\r\n"
                         "Enter (printable) lines per page on printer: -2\b\b\r\n"
                         "Enter number of spaces for left margin: -30\b\b\b\r\n"),
              std::string::npos)
        << shown;
    // Enter sends each value through 16 unsigned bits and back: -2 becomes 65534 and then -2
    // again.
    EXPECT_EQ(conf.prwidth, -1);
    EXPECT_EQ(conf.prlines, -2);
    EXPECT_EQ(conf.lmargin, -30);
}

TEST_F(Questions, AnswersThatLeaveOutTheQuestionsAfterThem) {
    // Set to 1 because the default is already 0, which would hide a missing reset.
    conf.truncate = 1;
    answer(9, "n", 1);
    EXPECT_EQ(conf.oneline, 0);
    EXPECT_EQ(conf.truncate, 0);

    defconf();
    // Time and seconds are on by default, so the zeros below can only come from the reset after
    // "no dates".
    std::string shown = answer(14, "n", 2);
    EXPECT_EQ(conf.prdate, 0);
    EXPECT_EQ(conf.prtime, 0);
    EXPECT_EQ(conf.prsecs, 0);
    EXPECT_EQ(shown.find("Include time?"), std::string::npos);

    defconf();
    shown = answer(15, "n", 1);
    EXPECT_EQ(conf.prtime, 0);
    EXPECT_EQ(conf.prsecs, 0);
    EXPECT_EQ(shown.find("Include seconds?"), std::string::npos);

    defconf();
    conf.oneline = 0;
    std::vector<std::string> keys = enter_to_all();
    // With one-line output off, Enter here would leave out question 10 and a key would remain. The
    // y brings that question back, so all 28 entries are used.
    keys[9] = "y";
    keys[10] = "y";
    ask(joined(keys));
    EXPECT_EQ(conf.truncate, 1);
}

TEST_F(Questions, DateStyleAboveThreeIsAskedAgain) {
    struct Case {
        const char* typed;
        uint16_t style;
        size_t asked;
    };
    const Case cases[] = {{"2\r", 2, 1}, {"4\r3\r", 3, 2}, {"-1\r\r", 1, 2}, {"\r", 1, 1}};
    for (const Case& c : cases) {
        defconf();
        conf.datestyle = 1;
        std::string shown = answer(22, c.typed);
        EXPECT_EQ(conf.datestyle, c.style) << c.typed;
        size_t asked = 0;
        for (size_t at = shown.find("Date style, 0="); at != std::string::npos;
             at = shown.find("Date style, 0=", at + 1))
            ++asked;
        EXPECT_EQ(asked, c.asked) << c.typed;
    }
    answer(22, "2\r");
    EXPECT_EQ(datefield[0], &dateparts.year);
}

TEST_F(Questions, ExceptionListIsTypedAgainAndEscapeLeavesItEmpty) {
    // The y asks for the change, each file name ends with Enter, and the empty line closes the
    // list.
    std::string shown = answer(25, "ya.b\r*.txt\r\r");
    EXPECT_EQ(listed(conf.exceptlist), "A.B *.TXT ");
    EXPECT_NE(shown.find("Do you want to change the exception list? N\bY\r\n"
                         "Enter new exception list (one per line)\r\nFilespec: "),
              std::string::npos)
        << shown;

    // A lone ESC is one that no letter follows: Enter then repeats the
    // screen I/O question.
    shown = answer(25, "yread.me\r\x1b\r");
    EXPECT_EQ(conf.exceptlist, nullptr);
    EXPECT_NE(shown.find("*** Command aborted ***"), std::string::npos);
}

TEST_F(Questions, TheColourSetupRunsOnYesOnly) {
    EXPECT_EQ(answer(27, "\r").find("Do you want color?"), std::string::npos);
    // The first y agrees to the change, the second answers the colour question, and the Enter goes
    // to what the setup reads after that.
    std::string shown = answer(27, "yy\r");
    EXPECT_NE(shown.find("Do you want to change the screen colors? N\bY\r\nDo you want color? N\bY\r\n"),
              std::string::npos)
        << shown;
    EXPECT_EQ(conf.wantcolor, 1);
}

using ScreenIo = Questions;

TEST_F(ScreenIo, OnlyDMOrCIsTaken) {
    type("x\rd\r");
    askscreenio();
    const std::string prompt = "Screen I/O: D=Dos calls, M=Monochrome, C=Color graphics adaptor: ";
    EXPECT_EQ(plain(console()),
              prompt + "X\r\n" + prompt + "\r\n" + prompt + "D\r\nWant raw mode (faster screen I/O)? N\b\r\n");
}

TEST_F(ScreenIo, DosCallsMovesToTheBottomRowAndSwitchesRawMode) {
    // Starts from direct video, so the switch to DOS calls has something to change. conf.screenio
    // is set to 0 before the cursor moves, which is why the move appears in the console output as
    // an escape sequence.
    use_direct_video(2);
    type("dy");
    askscreenio();
    EXPECT_EQ(conf.screenio, 0);
    EXPECT_EQ(conf.rawmode, 1);
    uint16_t info;
    dos_getdevinfo(1, &info);
    // Bit 0x20 of the device word for handle 1 must follow conf.rawmode: set after y, clear after
    // n.
    EXPECT_TRUE(info & 0x20);
    // Looks at the output as sent, because the cursor move is part of what is checked. Rows count
    // from 1 here, so lastrow() = 24 appears as 25.
    EXPECT_NE(console().find("\x1b[25;1HWant raw mode (faster screen I/O)? N\bY"), std::string::npos);

    type("dn");
    askscreenio();
    EXPECT_EQ(conf.rawmode, 0);
    dos_getdevinfo(1, &info);
    EXPECT_FALSE(info & 0x20);
}

// The bottom row is that of the terminal in force, whatever the stored
// screen length says.
TEST_F(ScreenIo, EveryMethodGoesOnFromTheBottomRowOfTheTerminal) {
    term_setsize(80, 30);
    type("d\r");
    askscreenio();
    EXPECT_NE(console().find("\x1b[30;1HWant raw mode (faster screen I/O)? "), std::string::npos);

    for (const char* method : {"m", "cn"}) {
        conf.screenio = 0;
        type(method);
        askscreenio();
        // The position counts 160 to a row, from row 0, so the last of 30 rows starts at 29 * 160
        // = 4640. After "cn" the answer has scrolled the screen, which leaves the cursor at the
        // start of the same row.
        EXPECT_EQ(cursorpos, 29 * 160) << method;
    }
    // Takes the 30 rows back; the next test counts on 25, with the bottom row at 24 * 160.
    term_setsize(0, 0);
}

TEST_F(ScreenIo, MonochromeAndColourAdapters) {
    // Set first so that the monochrome choice is seen to clear it; the y further down must then
    // set it again.
    conf.snowchk = 1;
    type("m");
    askscreenio();
    EXPECT_EQ(conf.screenio, 1);
    EXPECT_EQ(conf.vidseg, 0xb000);
    EXPECT_EQ(conf.snowchk, 0);
    EXPECT_EQ(cursorpos, 24 * 160);

    type("cy");
    askscreenio();
    EXPECT_EQ(conf.screenio, 2);
    EXPECT_EQ(conf.vidseg, 0xb800);
    EXPECT_EQ(conf.snowchk, 1);
    // The answer ends the bottom row, which scrolls.
    EXPECT_EQ(row(23), "Do you suffer from snow and flicker: Y");

    // Enter keeps the 1 from the previous answer, because the question offers the stored value.
    type("c\r");
    askscreenio();
    EXPECT_EQ(conf.snowchk, 1);
}

}   // namespace
