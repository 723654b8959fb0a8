#include "config/setconf.h"

#include <gtest/gtest.h>

#include "config/conffile.h"
#include "config/defaults.h"
#include "testsupport/catfixture.h"

namespace {

// Start-up as the program runs it: no tables yet, settings at their
// values from program start.
class StartUp : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        unsetenv("MRVLCNF");
        cnfname.reset();
        dropcat();
    }

    // A configuration file with the given limits, written by the program.
    void save_config(const char* name, uint16_t maxnf) {
        defconf();
        conf.maxnf = maxnf;
        putconf(name);
        resetconf();
        console();
    }
};

TEST_F(StartUp, ReadsTheConfigurationSizesTheTablesAndLoadsTheDatabase) {
    mkcat("CAT.DIR", "disk WORK\nfile A.COM 10 1988-01-01\nfile B.COM 20 1988-01-01\n");
    save_config("C:\\TEST.CNF", 50);
    cnfname = core_strdup("C:\\TEST.CNF");
    dbname = core_strdup("C:\\CAT.DIR");
    dbname_given = 1;
    setconf(SetconfMode::startup);
    std::string shown = plain(console());
    EXPECT_NE(shown.find("Configuration initialized from file C:\\TEST.CNF\r\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Loading from C:\\CAT.DIR..."), std::string::npos) << shown;
    EXPECT_NE(shown.find("\r\n\r\nReady"), std::string::npos) << shown;
    EXPECT_EQ(conf.maxnf, 50);
    EXPECT_EQ(catalogue.nf, 2);
    EXPECT_EQ(catalogue.loaded, 1);
    EXPECT_EQ(dbname_given, 0);
}

TEST_F(StartUp, MissingConfigurationLeavesDefaultsAndNoDatabase) {
    mkcat("MARVOLAN.DIR", "disk WORK\nfile A.COM 10 1988-01-01\n");
    setenv("MRVLCNF", "C:\\CNF\\", 1);
    dbname_given = 1;
    type(" ");
    setconf(SetconfMode::startup);
    std::string shown = plain(console());
    EXPECT_NE(shown.find("\r\nConfiguration file C:\\CNF\\MARVOLAN.CNF not found, configuration unchanged"
                         " - hit any key"),
              std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("Loading"), std::string::npos) << shown;
    EXPECT_EQ(dbname_given, 0);
    EXPECT_EQ(conf.maxnf, 3000);
    EXPECT_EQ(catalogue.ns, 1);
    EXPECT_STREQ(catalogue.dirnames[0], "Root");
    EXPECT_EQ(catalogue.nf, 0);
}

TEST_F(StartUp, CommandLineNameTakesMissingPartsFromTheDefault) {
    cnfname = core_strdup("C:\\SETUP\\");
    type(" ");
    setconf(SetconfMode::startup);
    EXPECT_NE(console().find("Configuration file C:\\SETUP\\MARVOLAN.CNF not found"), std::string::npos);
}

TEST_F(StartUp, TablesThatDoNotFitLetTheUserLeave) {
    save_config("C:\\BIG.CNF", 16000);
    cnfname = core_strdup("C:\\BIG.CNF");
    core_setbudget(200000);
    type("\x1b");
    EXPECT_EXIT(setconf(SetconfMode::startup), testing::ExitedWithCode(1), "");
}

TEST_F(StartUp, TablesThatDoNotFitLeaveNoDatabaseWhenTheUserGoesOn) {
    mkcat("CAT.DIR", "disk WORK\nfile A.COM 10 1988-01-01\n");
    save_config("C:\\BIG.CNF", 16000);
    cnfname = core_strdup("C:\\BIG.CNF");
    dbname = core_strdup("C:\\CAT.DIR");
    dbname_given = 1;
    core_setbudget(200000);
    type("x");
    setconf(SetconfMode::startup);
    std::string shown = plain(console());
    EXPECT_NE(shown.find("\aNot enough memory.  Try again with smaller limits, \aESC to abort"
                         "\a (back to DOS), any other key to continue: "),
              std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("Loading"), std::string::npos) << shown;
    EXPECT_EQ(catalogue.files, nullptr);
}

}  // namespace
