#include "config/setconf.h"

#include <gtest/gtest.h>

#include <string>

#include "config/conffile.h"
#include "config/defaults.h"
#include "config/limits.h"
#include "testsupport/catfixture.h"

namespace {

// Enter to every question of the list; `maxnf` typed for the file limit.
std::string questions(const std::string& maxnf = "\r") { return "aa" + maxnf + std::string(24, '\r') + "d\r\r"; }

const char kChanges[] = "Do you want to make any changes or read in a configuration file? ";
const char kSave[] = "Do you want to save configuration info? ";
// Three messages in a row, each with its own bell, hence the \a inside the text.
const char kNoMemory[] =
    "\aNot enough memory.  Try again with smaller limits, \aESC to abort"
    "\a (back to DOS), any other key to continue: ";

// The configuration start-up and review as the program runs them: settings
// at their values from program start, files on drive C.
class Setconf : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // A value set on the machine running the tests would otherwise take part in building the
        // file name.
        unsetenv("MRVLCNF");
        // Start-up takes it that no tables are held, so any from the fixture must go first.
        dropcat();
    }

    // A configuration file with the given file limit and printer width,
    // written by the program.
    void save_config(const char* name, uint16_t maxnf, int16_t prwidth = 80) {
        // Starts from the defaults so that the file holds a full set of settings, with just the
        // two arguments changed.
        defconf();
        conf.maxnf = maxnf;
        conf.prwidth = prwidth;
        putconf(name);
        // Puts the settings back, so that a value seen later must have been read from the file.
        resetconf();
        console();
    }

    // Runs setconf with `keys`, which must all be taken; returns what the
    // console showed.
    std::string run_setconf(SetconfMode mode, const std::string& keys) {
        // As in the question tests, '#' must be the next key left once setconf() returns.
        type(keys + "#");
        setconf(mode);
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        return plain(console());
    }

    // Start-up with C:\TEST.CNF and the database C:\CAT.DIR of two files.
    void start_loaded(uint16_t maxnf = 50) {
        mkcat("CAT.DIR", "disk WORK\nfile A.COM 10 1988-01-01\nfile B.COM 20 1988-01-01\n");
        save_config("C:\\TEST.CNF", maxnf);
        cnfname = core_strdup("C:\\TEST.CNF");
        dbname = core_strdup("C:\\CAT.DIR");
        dbname_given = 1;
        // No keys at all: with a file that can be read and tables that fit, start-up asks nothing.
        run_setconf(SetconfMode::startup, "");
    }
};

TEST_F(Setconf, StartUpReadsTheConfigurationSizesTheTablesAndLoadsTheDatabase) {
    mkcat("CAT.DIR", "disk WORK\nfile A.COM 10 1988-01-01\nfile B.COM 20 1988-01-01\n");
    save_config("C:\\TEST.CNF", 50);
    cnfname = core_strdup("C:\\TEST.CNF");
    dbname = core_strdup("C:\\CAT.DIR");
    dbname_given = 1;
    std::string shown = run_setconf(SetconfMode::startup, "");
    EXPECT_NE(shown.find("Configuration initialized from file C:\\TEST.CNF\r\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Loading from C:\\CAT.DIR..."), std::string::npos) << shown;
    EXPECT_EQ(shown.find(kChanges), std::string::npos) << shown;
    EXPECT_EQ(conf.maxnf, 50);
    EXPECT_EQ(catalogue.nf, 2);
    EXPECT_EQ(catalogue.loaded, 1);
}

TEST_F(Setconf, MissingConfigurationFallsIntoTheReviewAndLoadsNoDatabase) {
    mkcat("MARVOLAN.DIR", "disk WORK\nfile A.COM 10 1988-01-01\n");
    setenv("MRVLCNF", "C:\\CNF\\", 1);
    dbname_given = 1;
    std::string shown = run_setconf(SetconfMode::startup, " nn");
    EXPECT_NE(shown.find("\r\nConfiguration file C:\\CNF\\MARVOLAN.CNF not found, configuration unchanged"
                         " - hit any key\r\nCurrent configuration info:\r\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find(std::string("\r\n\r\n") + kChanges + "N\bN\r\n\r\n" + kSave + "N\bN\r\n"), std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("Loading"), std::string::npos) << shown;
    EXPECT_EQ(dbname_given, 0);
    EXPECT_EQ(conf.maxnf, 3000);
    EXPECT_EQ(catalogue.ns, 1);
    EXPECT_STREQ(catalogue.dirnames[0], "Root");
    EXPECT_EQ(catalogue.nf, 0);
}

TEST_F(Setconf, CommandLineNameTakesMissingPartsFromTheDefault) {
    cnfname = core_strdup("C:\\SETUP\\");
    std::string shown = run_setconf(SetconfMode::startup, " nn");
    EXPECT_NE(shown.find("Configuration file C:\\SETUP\\MARVOLAN.CNF not found"), std::string::npos);
}

TEST_F(Setconf, AFirstRunSavesWhereTheUserSays) {
    cnfname = core_strdup("C:\\FIRST.CNF");
    // Space for the missing file, n to changes, y to saving, and Enter for the name on offer. The
    // file is created under the very name that was not found.
    std::string shown = run_setconf(SetconfMode::startup, " ny\r");
    EXPECT_NE(shown.find(std::string(kSave) + "N\bY\r\nEnter configuration file name (default is C:\\FIRST.CNF):\r\n"),
              std::string::npos)
        << shown;
    EXPECT_TRUE(std::filesystem::exists(path("FIRST.CNF")));
}

TEST_F(Setconf, AZeroLimitInTheFileTakesItsDefault) {
    mkcat("CAT.DIR", "disk WORK\nfile A.COM 10 1988-01-01\n");
    defconf();
    conf.maxnf = 0;
    conf.maxnv = 0;
    // The zeros are written as they stand; they are replaced only when the file is read.
    putconf("C:\\ZERO.CNF");
    resetconf();
    cnfname = core_strdup("C:\\ZERO.CNF");
    dbname = core_strdup("C:\\CAT.DIR");
    dbname_given = 1;
    console();
    // The one key dismisses the notice. Start-up then goes on without a review, and the database
    // is loaded into tables of the mended size.
    std::string shown = run_setconf(SetconfMode::startup, " ");
    EXPECT_NE(
        shown.find("Limits of 0 in C:\\ZERO.CNF replaced by the defaults:\r\n3000 files, 300 disks - hit any key"),
        std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("Not enough memory"), std::string::npos) << shown;
    EXPECT_EQ(conf.maxnf, 3000);
    // This limit was not 0 in the file, so the notice leaves it out.
    EXPECT_EQ(conf.maxns, 600);
    EXPECT_EQ(conf.maxnv, 300);
    EXPECT_EQ(catalogue.nf, 1);
}

// Each line of the notice fits an 80-column screen with its " - hit any key".
TEST_F(Setconf, TheNoticeOfZeroLimitsNamesTheFileAndTheValuesOnLinesOfTheirOwn) {
    // The wording follows the number of limits replaced: "Limits" and "defaults" for three,
    // "Limit" and "default" for one. Limits that were not 0, such as 50 and 20, are not named.
    const struct {
        uint16_t maxnf, maxns, maxnv;
        const char* shown;
    } cases[] = {
        {0, 0, 0,
         "\r\nLimits of 0 in C:\\ZERO.CNF replaced by the defaults:\r\n"
         "3000 files, 600 subdirectories, 300 disks - hit any key"},
        {50, 0, 20, "\r\nLimit of 0 in C:\\ZERO.CNF replaced by the default:\r\n600 subdirectories - hit any key"},
    };
    defconf();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        conf.maxnf = c.maxnf, conf.maxns = c.maxns, conf.maxnv = c.maxnv;
        console();
        type(" ");
        // Called directly, so no file has to exist; the name is passed for the notice.
        mendlimits("C:\\ZERO.CNF");
        EXPECT_EQ(plain(console()), c.shown);
    }
}

TEST_F(Setconf, TablesThatDoNotFitLetTheUserLeaveWithStatusOne) {
    save_config("C:\\BIG.CNF", 16000);
    cnfname = core_strdup("C:\\BIG.CNF");
    // Too little for the tables of 16000 files, yet enough for 100, which the next test relies on.
    core_setbudget(200000);
    type("\x1b");
    // The exit would end the test program, so the statement runs in a child process, which must
    // finish with status 1. The ESC has to be typed before this line for the child to find it.
    EXPECT_EXIT(setconf(SetconfMode::startup), testing::ExitedWithCode(1), "");
}

TEST_F(Setconf, TablesThatDoNotFitGoBackToTheReviewWithTheLimitsAsEntered) {
    mkcat("CAT.DIR", "disk WORK\nfile A.COM 10 1988-01-01\n");
    save_config("C:\\BIG.CNF", 16000);
    cnfname = core_strdup("C:\\BIG.CNF");
    dbname = core_strdup("C:\\CAT.DIR");
    dbname_given = 1;
    core_setbudget(200000);
    // Any key but ESC goes back to the review.
    type("x");
    // Yes to changes, no to reading a file, then the questions with 100 as the new file limit.
    type("yn" + questions("100\r"));
    // No further changes; the tables are tried again at this point and now fit. The second n
    // declines saving.
    type("nn#");
    setconf(SetconfMode::startup);
    EXPECT_EQ(dos_getch(), '#');
    EXPECT_EQ(conf.maxnf, 100);
    std::string shown = plain(console());
    EXPECT_NE(shown.find(std::string(kNoMemory) + "Current configuration info:\r\n"), std::string::npos) << shown;
    // The first display still shows the limit that failed, so the user can see what to lower.
    EXPECT_NE(shown.find("  Limit of  16000 files\r\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  Limit of    100 files\r\n"), std::string::npos) << shown;
    // The database is not loaded even though the tables fit in the end, because start-up went
    // through the review.
    EXPECT_EQ(shown.find("Loading"), std::string::npos) << shown;
    EXPECT_NE(catalogue.files, nullptr);
    EXPECT_EQ(catalogue.ns, 1);
}

TEST_F(Setconf, ReviewWithUnchangedLimitsKeepsTheDatabase) {
    start_loaded();
    const FileRecord* files = catalogue.files;
    std::string shown = run_setconf(SetconfMode::review, "yn" + questions() + "nn");
    EXPECT_EQ(shown.find("Size limits"), std::string::npos) << shown;
    // The same address shows that the tables were left alone and not freed and sized again.
    EXPECT_EQ(catalogue.files, files);
    EXPECT_EQ(catalogue.nf, 2);
}

TEST_F(Setconf, ChangedLimitsWithADatabaseInCoreAskFirst) {
    start_loaded();
    const std::string question =
        "\r\nSize limits cannot be changed with a database in core.\r\nDo you want to erase data in core? N\b";

    // After the questions, the three keys are: no more changes, do not erase, do not save.
    // Refusing to erase puts the old limit of 50 back and keeps the database.
    std::string shown = run_setconf(SetconfMode::review, "yn" + questions("80\r") + "n" + "n" + "n");
    EXPECT_NE(shown.find(question + "N\r\n\r\n" + kSave), std::string::npos) << shown;
    EXPECT_EQ(conf.maxnf, 50);
    EXPECT_EQ(catalogue.nf, 2);
    EXPECT_EQ(catalogue.nv, 1);

    // The same entry, but erasing is agreed to: the tables are freed and sized again for 80 files,
    // and the contents are lost.
    shown = run_setconf(SetconfMode::review, "yn" + questions("80\r") + "n" + "y" + "n");
    EXPECT_NE(shown.find(question + "Y\r\nFreeing previously used space"), std::string::npos) << shown;
    EXPECT_EQ(conf.maxnf, 80);
    EXPECT_EQ(catalogue.nf, 0);
    EXPECT_EQ(catalogue.nv, 0);
    EXPECT_EQ(catalogue.ns, 1);
    EXPECT_EQ(catalogue.loaded, 1);
}

TEST_F(Setconf, ReadingAnotherFileCompletesItsNameFromTheCurrentOne) {
    // Written before start_loaded(), which resets the settings and reads TEST.CNF. The file limit
    // is 50 in both files, so reading this one does not touch the tables.
    save_config("C:\\OTHER.CNF", 50, 132);
    start_loaded();
    std::string shown = run_setconf(SetconfMode::review, "yyother\rnn");
    EXPECT_NE(shown.find("Read a configuration file? N\bY\r\nEnter configuration file name (default is "
                         "C:\\TEST.CNF):\r\nOTHER\r\nConfiguration initialized from file C:\\OTHER.CNF"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("  Printer is 132 columns wide"), std::string::npos) << shown;
    // The completed name replaces the current one and becomes the default for the next read or
    // save.
    EXPECT_STREQ(cnfname.get(), "C:\\OTHER.CNF");
    EXPECT_EQ(conf.prwidth, 132);
    EXPECT_EQ(catalogue.nf, 2);
}

TEST_F(Setconf, EscapeAtAFileNameReadsAndWritesNothing) {
    start_loaded();
    const std::string saved = bytes("TEST.CNF");
    conf.prwidth = 132;
    // A lone ESC is one that no letter follows.
    std::string shown = run_setconf(SetconfMode::review,
                                    "yy\x1b\r"
                                    "y\x1b");
    EXPECT_EQ(shown.find("Configuration initialized"), std::string::npos) << shown;
    EXPECT_EQ(conf.prwidth, 132);
    EXPECT_STREQ(cnfname.get(), "C:\\TEST.CNF");
    EXPECT_EQ(bytes("TEST.CNF"), saved);
}

TEST_F(Setconf, SavingCompletesTheNameAndRefusesBlanks) {
    start_loaded();
    // No changes, yes to saving, a name with a blank, and a space to dismiss the message.
    std::string shown = run_setconf(SetconfMode::review, "nymy file\r ");
    EXPECT_NE(shown.find("You don't really want a blank in the middle"), std::string::npos) << shown;
    EXPECT_FALSE(std::filesystem::exists(path("MY FILE.CNF")));

    conf.prwidth = 132;
    // "new" takes its drive and extension from C:\TEST.CNF, so the refused name before it has left
    // the current one as it was.
    run_setconf(SetconfMode::review, "nynew\r");
    EXPECT_STREQ(cnfname.get(), "C:\\NEW.CNF");
    // Without this the 132 still in conf would satisfy the last check even if the file held
    // something else.
    resetconf();
    console();
    ASSERT_EQ(getconf("C:\\NEW.CNF"), 0);
    EXPECT_EQ(conf.prwidth, 132);
}

}   // namespace
