// The menu keys of the printer profile and the file listing.
#include <string>

#include "dos/keyboard.h"
#include "reports/profile.h"
#include "shell/menu.h"
#include "testsupport/dialog.h"
#include "testsupport/tempdrive.h"

namespace {

const std::string kAsked = "Name of printer configuration file (default KTZPRINT.DEF):";

std::string profiletext(const std::string& init) {
    std::string text = "----\nname\nMenu printer\nid\n\n";
    for (int i = 0; i < 20; ++i) text += "field\n" + (i == 0 ? init : std::string("1")) + "\n";
    return text;
}

class MenuReports : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        unsetenv("KTZPRINT");
        resetprofile();
    }
    void TearDown() override {
        resetprofile();
        DialogTest::TearDown();
    }
    TempDrive drive;
};

TEST_F(MenuReports, ReadAgainClearsTheLoadedFlagAndAsks) {
    drive.write("KTZPRINT.DEF", profiletext("65"));
    type("r\r");
    menupass();
    std::string shown = console();
    EXPECT_NE(shown.find(kAsked), std::string::npos);
    EXPECT_NE(shown.find("Configured for Menu printer"), std::string::npos);
    EXPECT_EQ(profile.loaded, 1);
    EXPECT_EQ(profile.init[1], 65);
    EXPECT_EQ(menushown, 1);

    drive.write("KTZPRINT.DEF", profiletext("66"));
    type("r\r#");
    menupass();
    EXPECT_EQ(dos_getch(), '#');
    EXPECT_NE(console().find(kAsked), std::string::npos);
    EXPECT_EQ(profile.init[1], 66);
}

TEST_F(MenuReports, ReadAgainThatFailsLeavesTheProfileUnloaded) {
    type("r\r");
    menupass();
    EXPECT_NE(console().find("File KTZPRINT.DEF not found"), std::string::npos);
    EXPECT_EQ(profile.loaded, 0);
}

}  // namespace
