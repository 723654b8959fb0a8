// The backups check: which files of the checked disk print.
#include <string>

#include "select/sortkeys.h"
#include "testsupport/listfixture.h"

namespace {

// Each name on WORK is one case. SAME has a copy of the same day but an earlier hour, which counts
// because only dates are compared. ONLY lies twice on WORK itself, which is no backup, and ALONE
// differs from its namesake on BACKUP in the extension.
const char kCopies[] = R"(
disk WORK
diskcomment "Never printed: it has no name"
file SAME.DAT 100 1988-05-05 10:00
file OLDER.DAT 100 1988-05-05 10:00
file NEWER.DAT 100 1988-05-05 10:00
file ONLY.DAT 100 1988-05-05 10:00
dir \SUB
file ONLY.DAT 100 1988-05-07 10:00
file ALONE.TXT 100 1988-05-05 10:00
disk BACKUP
file SAME.DAT 100 1988-05-05 09:00
file OLDER.DAT 100 1988-05-04 23:00
file NEWER.DAT 100 1988-05-06 08:00
file ALONE.DAT 100 1988-05-05 10:00
disk ARCHIVE
file OLDER.DAT 100 1988-01-01
)";

class Backups : public ListingTest {
  protected:
    void SetUp() override {
        ListingTest::SetUp();
        defconf();
        // A page of 12 lines fits the expected listing: three heading lines, four files and five
        // empty lines before the form feed.
        conf.prlines = 12;
        conf.prsize = conf.prtime = 0;
        catalogue(kCopies);
    }
};

TEST_F(Backups, PrintsTheFilesWithoutANewerOrEqualCopyElsewhere) {
    report(kBackups, 1, "work\r\rdOUT.LST\r\r");
    // The two ONLY.DAT rows come newest first, from the descending date key.
    EXPECT_EQ(bytes("OUT.LST"),
              "\x1b@        CAT.DIR Listing 14: 5  June 5, 1988              page 1\r\n"
              "        Files on WORK        without current backups\r\n"
              "  File name    Updated  Disk volume Subdirectory\r\n"
              "ALONE    TXT   5/ 5/88  WORK        \\SUB\r\n"
              "OLDER    DAT   5/ 5/88  WORK        \\\r\n"
              "ONLY     DAT   5/ 7/88  WORK        \\SUB\r\n"
              "ONLY     DAT   5/ 5/88  WORK        \\\r\n"
              "\r\n\r\n\r\n\r\n\r\n"
              "\x1b@\f");
    EXPECT_EQ(sortkeys[0].key, 0);   // no blank lines, and none asked for
    EXPECT_EQ(checkdisk, 0);
}

TEST_F(Backups, TheOtherDiskCanBeChecked) {
    // For OLDER.DAT of 1988-01-01 the scan first meets WORK's copy of 1988-05-05, so the file is
    // left out.
    report(kBackups, 1, "ARCHIVE\r\rdOUT.LST\r\r");
    std::string out = bytes("OUT.LST");
    EXPECT_NE(out.find("        Files on ARCHIVE     without current backups\r\n"), std::string::npos);
    EXPECT_EQ(out.find("OLDER    DAT"), std::string::npos);   // BACKUP's copy is newer
    EXPECT_EQ(checkdisk, 2);
}

TEST_F(Backups, TheDiskMustBeNamedExactly) {
    // The star is compared as an ordinary character. The blank added to the keys below answers the
    // wait after the message.
    for (const char* typed : {"WOR\r", "WORK*\r", "BACKUPS\r"}) {
        SCOPED_TRACE(typed);
        std::string shown = report(kBackups, 1, std::string(typed) + " ");
        EXPECT_NE(shown.find("Disk not found in database"), std::string::npos);
        EXPECT_EQ(shown.find("Available selection options"), std::string::npos);
    }
    // An empty answer ends askcheckdisk without a message, so no further key is needed.
    std::string shown = report(kBackups, 1, "\r");
    EXPECT_EQ(shown, "Enter name (no wildcards) of disk to check for backups: \r\n");
}

}   // namespace
