// The menu keys of the printer profile, the listings and the backups check.
#include <string>

#include "dos/keyboard.h"
#include "reports/profile.h"
#include "shell/menu.h"
#include "testsupport/listfixture.h"

namespace {

const std::string kAsked = "Name of printer configuration file (default KTZPRINT.DEF):";

// Only the first of the twenty values is the caller's; the rest are 1. Given "65", profile.init[1]
// becomes 65 and a listing opens with the byte A, while the 1 of the deinit string closes it.
std::string profiletext(const std::string& init) {
    std::string text = "----\nname\nMenu printer\nid\n\n";
    for (int i = 0; i < 20; ++i) text += "field\n" + (i == 0 ? init : std::string("1")) + "\n";
    return text;
}

class MenuReports : public ListingTest {
  protected:
    void SetUp() override {
        ListingTest::SetUp();
        // Without the variable the default name KTZPRINT.DEF applies, and resetprofile keeps a
        // profile loaded by one test out of the next.
        unsetenv("KTZPRINT");
        resetprofile();
        defconf();
        conf.prlines = 6;
    }

    // One pass of the menu with the keys; every key must be taken.
    std::string pass(const std::string& keys) {
        console();
        // The # is a sentinel behind the keys: a pass that takes too few leaves one of them in
        // front of it, and a pass that takes too many eats it, so the check below fails either
        // way.
        type(keys + "#");
        menupass();
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        return console();
    }
};

TEST_F(MenuReports, ReadAgainClearsTheLoadedFlagAndAsks) {
    putbytes("KTZPRINT.DEF", profiletext("65"));
    std::string shown = pass("r\r");
    EXPECT_NE(shown.find(kAsked), std::string::npos);
    EXPECT_NE(shown.find("Configured for Menu printer"), std::string::npos);
    EXPECT_EQ(profile.loaded, 1);
    EXPECT_EQ(profile.init[1], 65);
    EXPECT_EQ(menushown, 1);

    // The new value shows that r reads the file again although loaded is already 1.
    putbytes("KTZPRINT.DEF", profiletext("66"));
    EXPECT_NE(pass("r\r").find(kAsked), std::string::npos);
    EXPECT_EQ(profile.init[1], 66);
}

TEST_F(MenuReports, ReadAgainThatFailsLeavesTheProfileUnloaded) {
    EXPECT_NE(pass("r\r").find("File KTZPRINT.DEF not found"), std::string::npos);
    EXPECT_EQ(profile.loaded, 0);
}

TEST_F(MenuReports, DigitsReadTheProfileOnceAndListInThatManyColumns) {
    catalogue("disk WORK\nfile A.COM 1 1988-01-01\nfile B.COM 1 1988-01-01\n");
    putbytes("KTZPRINT.DEF", profiletext("65"));
    std::string shown = pass("3\r\r\rdOUT.LST\r\r");
    EXPECT_NE(shown.find(kAsked), std::string::npos);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(menushown, 0);
    std::string out = bytes("OUT.LST");
    // The profile's init string, then a title two blanks in: W = 79 in three
    // columns; the deinit string at the end.
    EXPECT_EQ(out.substr(0, 10), "A  CAT.DIR");
    EXPECT_EQ(out.back(), '\x01');

    // One Enter fewer than before: the profile is loaded, so its name is not asked for again.
    shown = pass("2\r\rdNEXT.LST\r\r");
    EXPECT_EQ(shown.find(kAsked), std::string::npos);
    EXPECT_EQ(columns, 2);
    EXPECT_TRUE(std::filesystem::exists(path("NEXT.LST")));
}

TEST_F(MenuReports, DigitOrLabelsWithoutAProfileGoBackToThePrompt) {
    // With a disk and a file present, the keys get past the refusal for an empty database and
    // reach the question for the profile.
    catalogue("disk WORK\nfile A.COM 1 1988-01-01\n");
    for (const char* key : {"5", "l"}) {
        menushown = 1;
        std::string shown = pass(std::string(key) + "\r");
        EXPECT_NE(shown.find("File KTZPRINT.DEF not found"), std::string::npos) << key;
        EXPECT_EQ(shown.find("Available selection options"), std::string::npos) << key;
        EXPECT_EQ(menushown, 1) << key;
    }
}

TEST_F(MenuReports, BackupsAskColumnsAndNeedNoProfile) {
    catalogue("disk WORK\nfile A.COM 1 1988-01-01\n");
    std::string shown = pass("b\rWORK\r\rdOUT.LST\r\r");
    EXPECT_NE(shown.find("How many columns? : 2\b"), std::string::npos);
    EXPECT_EQ(shown.find(kAsked), std::string::npos);
    EXPECT_EQ(columns, 2);
    EXPECT_NE(bytes("OUT.LST").find("Files on WORK        without current backups"), std::string::npos);

    // Escape at the column question gives the report up before it asks for a name.
    shown = pass("b\x1b");
    EXPECT_EQ(shown.find("Enter name (no wildcards)"), std::string::npos);
    EXPECT_EQ(menushown, 1);

    // 0 and 10 lie just outside the range of 1 to 9, and -3 tries a sign. The pass takes the blank
    // after Enter as well, or the sentinel check would fail.
    for (const char* n : {"0", "10", "-3"}) {
        shown = pass(std::string("b") + n + "\r ");
        EXPECT_NE(shown.find("Number of columns must be 1 to 9"), std::string::npos) << n;
        EXPECT_EQ(shown.find("Enter name (no wildcards)"), std::string::npos) << n;
    }
}

}   // namespace
