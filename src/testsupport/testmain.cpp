// The test binary's entry point. Its tests share one process, in any order
// (--gtest_shuffle), so each one starts from the program-wide state of
// program start, whatever the tests before it left behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/confseen.h"
#include "config/defaults.h"
#include "console/input.h"
#include "console/screen.h"
#include "dos/conout.h"
#include "dos/datafiles.h"
#include "dos/drives.h"
#include "dos/ioctl.h"
#include "dos/keyboard.h"
#include "dos/memory.h"
#include "dos/prncommand.h"
#include "dos/terminal.h"
#include "dos/video.h"
#include "reports/labelrow.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "reports/vollist.h"
#include "select/criteria.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

extern char** environ;

namespace {

// The same budget for every test, whatever the machine has free.
constexpr uint64_t kTestBudget = uint64_t{1} << 30;

// What holds core goes first, so that the budget starts whole.
void release_core() {
    resetcat();
    resetcriteria();
    resetprofile();
    pagefree();
    labelfree();
    resetconf();
    resetconfseen();
    cnfname.reset();
    dbname.reset();
}

void reset_program_state() {
    release_core();
    core_setbudget(kTestBudget);
    resetstate();
    resettarget();
    resetinput();
    resetscreen();
    resetsortkeys();
    resetvlsort();
    dos_resetdevinfo();
    dos_resetdrives();
    dos_setdatafolders({});
    video_reset();
    kbd_reset();
    printer_setgrace(kPrinterGrace);
    conout_capture(false);
    term_reset();
    std::setlocale(LC_ALL, "C");
}

class FreshState : public ::testing::EmptyTestEventListener {
  public:
    FreshState() {
        for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    }

  private:
    void OnTestStart(const ::testing::TestInfo&) override {
        restore_environment();
        reset_program_state();
    }

    // The environment as the test binary found it: tests set and unset
    // variables that the program reads.
    void restore_environment() const {
        clearenv();
        for (const std::string& entry : environment) {
            size_t equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
    }

    std::vector<std::string> environment;
};

}   // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
