/*
 * Plays typed keys into selectdisks and checks what comes back: the return value, the file indices
 * selected and the exact screen text. The cases cover answers that select files, the ways the
 * dialog can fail, and how long the disk name stays allocated. Expected selections are built from
 * the index lists of the disks, in catalogue order.
 */
#include "select/disksel.h"

#include "testsupport/selcat.h"

namespace {

// The dialog prints this in two pieces with bare \n; on the screen each line ends in \r\n.
const char kMenu[] =
    "\r\nAvailable selection options (* and ? wildcards allowed in names):\r\n"
    "   1 - disk name\r\n"
    "   2 - date indexed\r\n"
    "Enter list of desired options, 0 or RETURN for all disks, ESC to abort\r\n";

class DiskSelectTest : public SelectTest {
  protected:
    int select(const std::string& keys) { return dialog(selectdisks, keys); }
};

const Indices kWork = {0, 1, 2, 3, 4, 5, 6, 7};   // ARC members with their disk
const Indices kWorks = {8, 9, 10};
const Indices kGames = {11, 12};

// The result is in catalogue order only when the indices of a all come before those of b, as kWork
// does before kWorks.
Indices join(Indices a, const Indices& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(DiskSelectTest, TheDisksChosenBringAllTheirFiles) {
    // Option 0 only sets a flag that rejectdisk never reads, so "2 0" selects by date alone. In
    // "1,1" WORKS replaces GAMES as the pattern, which leaves files 8 to 10.
    const Selection cases[] = {
        {"\r", all()},
        {"0\r", all()},
        {"1\rWORK\r", kWork},
        {"1\rWORK?\r", join(kWork, kWorks)},
        {"1\rW*\r", join(kWork, kWorks)},
        {"1\r*\r", all()},      // a lone * is every disk
        {"1\r*ORK\r", kWork},   // the padding belongs to the text searched for
        {"1\r?A*\r", kGames},
        {"2\r1/1/88\r6/30/88\r", kWork},
        {"2\r1/1/99\r12/31/05\r", join(kWorks, kGames)},
        {"1,2\rW*\r1/1/99\r12/31/05\r", kWorks},
        {"1,1\rGAMES\rWORKS\r", kWorks},   // asked twice, the later answer counts
        {"2 0\r7/1/05\r7/1/05\r", kGames},
        {"1x\rGAMES\r", kGames},
    };
    for (const Selection& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(select(c.keys), 0) << shown;
        EXPECT_EQ(kept(), c.kept);
    }
    // Checks the screen of the last case in the table, so a case added after "1x" changes the text
    // expected here.
    EXPECT_EQ(shown, std::string(kMenu) + "1x\r\nEnter disk name: GAMES\r\nSelecting...\r\n");
}

TEST_F(DiskSelectTest, RefusalsShowTheirMessages) {
    // The final x answers "hit any key". Four options exceed the limit of three and are refused
    // before any question, while an illegal number is refused only at its turn: "1,-1" still asks
    // for the disk name first.
    const Refusal cases[] = {
        {"1,2,0,1\rx", "1,2,0,1\r\n\a\r\nToo many selection options - hit any key"},
        {"3\rx", "3\r\n\a\r\nIllegal selection option 3 - hit any key"},
        {"1,-1\rWORK\rx", "1,-1\r\nEnter disk name: WORK\r\n\a\r\nIllegal selection option -1 - hit any key"},
        {"x\rx", "x\r\n\a\r\nError, bad selection option x - hit any key"},
        {"\x1b", "*** Command aborted ***\r\n"},
        {"1\r\r", "1\r\nEnter disk name: \r\n"},
        {"1\r\x1b", "1\r\nEnter disk name: *** Command aborted ***\r\n"},
        {"2\r\r", "2\r\nEnter earliest date (MM/DD/YY): \r\n"},
        {"2\r1/1/88\r\x1b",
         "2\r\nEnter earliest date (MM/DD/YY): 1/1/88\r\nEnter latest date (MM/DD/YY): *** Command aborted ***\r\n"},
        {"1\rNOSUCH\rx",
         "1\r\nEnter disk name: NOSUCH\r\nSelecting...\r\n\r\nNo disks match selection criteria - hit any key"},
        {"1\rSPARE\rx",
         "1\r\nEnter disk name: SPARE\r\nSelecting...\r\n\r\nNo disks match selection criteria - hit any key"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.keys);
        // A dialog that fails before gather leaves nselected alone, so without this the check
        // below would depend on an earlier selection.
        nselected = 0;
        EXPECT_EQ(select(c.keys), 1);
        EXPECT_EQ(shown, std::string(kMenu) + c.shown);
        EXPECT_EQ(nselected, 0);
    }
}

// The disk name stays until the next selection, which frees it first.
TEST_F(DiskSelectTest, TheDiskNameIsHeldUntilTheNextSelection) {
    const uint32_t start = coreleft();
    // Success, an empty date, Esc at a date, an illegal option, no match.
    const char* const ways_out[] = {"1\rWORK\r", "1,2\rWORK\r\r", "1,2\rWORK\r\x1b", "1,3\rWORK\rx",
                                    "1,2\rWORK\r1/1/80\r1/1/80\rx"};
    for (const char* keys : ways_out) {
        SCOPED_TRACE(keys);
        select(keys);
        ASSERT_TRUE(criteria.diskpat);
        EXPECT_STREQ(criteria.diskpat.get(), "WORK       ");
        // WORK is padded to 11 characters, which with the terminator makes the 12 bytes missing
        // here.
        EXPECT_EQ(coreleft() + 12, start);
        // RETURN alone asks for no name, so the pattern can only have gone through the reset at
        // the start of selectdisks.
        select("\r");
        EXPECT_FALSE(criteria.diskpat);
        EXPECT_EQ(coreleft(), start);
    }
    // None of these gets as far as the name question, so no memory may stay in use.
    for (const char* keys : {"\x1b", "9\rx", "2\r\r", "2\r1/1/88\r\x1b"}) {
        SCOPED_TRACE(keys);
        select(keys);
        EXPECT_EQ(coreleft(), start);
    }
}

}   // namespace
