#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/setconf.h"
#include "console/fitline.h"
#include "console/input.h"
#include "dos/clock.h"
#include "dos/conout.h"
#include "dos/drives.h"
#include "dos/hooks.h"
#include "dos/hostfile.h"
#include "dos/terminal.h"
#include "shell/cmdline.h"
#include "shell/commands.h"
#include "shell/menu.h"
#include "state/categories.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/version.h"

namespace {

const char kUsage[] =
    "Usage: talbrick [--] [CONFIG-FILE [DATABASE-FILE]]\n"
    "       talbrick -h | --help | --version\n"
    "Prints file listings, labels, covers and volume listings of a disk catalogue.\n"
    "  CONFIG-FILE    configuration file (default MRVLCNF, else MARVOLAN.CNF)\n"
    "  DATABASE-FILE  catalogue database loaded at start without asking\n"
    "                 (default MRVLDIR, else MARVOLAN.DIR)\n"
    "  \"*\" for either keeps its default.\n"
    "  -h, --help     show this text and exit\n"
    "  --version      show the version and exit\n"
    "  --             ends the options, so that a name may begin with \"-\"\n"
    "\n"
    "File names are DOS names: an optional drive letter, then a path with \\ or /\n"
    "(C:\\CATALOG\\MARVOLAN.DIR), matched to host files whatever their case and\n"
    "by their 8.3 forms. PRN is the printer.\n"
    "\n"
    "Environment:\n"
    "  MRVLCNF          configuration file name (also shortens the start-up pause)\n"
    "  MRVLDIR          catalogue database file name\n"
    "  KTZPRINT         printer profile file name (default KTZPRINT.DEF)\n"
    "  COMSPEC          shell started by S (else SHELL, else /bin/sh)\n"
    "  TALBRICK_DRIVES  drive letters on host folders, e.g. A=/media/floppy;C=/\n"
    "                   (default C=/; C is the current drive)\n"
    "  TALBRICK_PRN     where PRN goes: a file or device, or |command\n"
    "                   (default |lpr when lpr is on the PATH)\n"
    "  TALBRICK_PRNCODE utf-8: the printer gets the PC characters as UTF-8\n"
    "  TALBRICK_CORE    bytes of memory the program may use (default: what is free)\n";

constexpr int kMisuse = 2;

// An argument as standard error may show it: a control byte as ^X, so that
// none drives the terminal.
std::string stderr_text(const char* arg) {
    std::string text;
    for (; *arg != '\0'; ++arg) {
        unsigned char c = static_cast<unsigned char>(*arg);
        if (c < 0x20 || c == 0x7f) {
            text += '^';
            text += static_cast<char>(c ^ 0x40);
        } else {
            text += static_cast<char>(c);
        }
    }
    return text;
}

// Answers the options that end the program before it starts: the status
// to exit with, or -1 to run.
int answeroptions(const CmdLine& line) {
    switch (line.action) {
        case CmdAction::run: return -1;
        case CmdAction::help: std::fputs(kUsage, stdout); return 0;
        case CmdAction::version: std::printf("talbrick %s\n", kTalbrickVersion); return 0;
        case CmdAction::misuse: break;
    }
    std::string shown = stderr_text(line.fault);
    std::fprintf(stderr, "talbrick: unknown option %s\n%s", shown.c_str(), kUsage);
    return kMisuse;
}

// A drive map that cannot be read as meant would send files elsewhere.
bool drive_map_readable() {
    // An empty string means the map is fine; otherwise it holds the entry that could not be read,
    // which the message quotes.
    std::string fault = dos_drivemap_fault();
    if (fault.empty()) return true;
    std::fprintf(stderr,
                 "talbrick: TALBRICK_DRIVES: \"%s\" is not a drive; write L=path entries\n"
                 "separated by \";\", for instance A=/media/floppy;C=/\n",
                 fault.c_str());
    return false;
}

void show_banner() {
    std::fprintf(dos_stdout(), "\n\nTALBRICK - MARVOLAN custom print utility version %s \n", kTalbrickVersion);
    std::fputs("\nStandard version for most MS/PC-DOS machines\n", dos_stdout());
}

// Waits until the seconds of the clock changed once (MRVLCNF set) or three
// times; the last reading gives the start-up time.
void banner_pause() {
    // One more than the changes to wait for, because the first reading always counts: previous
    // starts at 65, which no clock gives as a second. With MRVLCNF set and readings 12, 12, 13,
    // changes goes 1, 1, 2 and the loop ends.
    int wanted = std::getenv("MRVLCNF") != nullptr ? 2 : 4;
    int previous = 65;
    DosTime now{};
    for (int changes = 0; changes < wanted;) {
        now = dos_gettime();
        if (now.second != previous) ++changes;
        previous = now.second;
        // No idling after the last change, so the stamp below is taken from a fresh reading.
        if (changes < wanted) dos_idle(10);
    }
    stamp.hour = now.hour;
    stamp.minute = now.minute;
}

// A clock before 1988 was never set; the user may still go on.
void check_date() {
    DosDate today = dos_getdate();
    if (today.year < 1988) {
        // The 7 passed for %c is the bell character, sounded just before the question.
        std::fprintf(dos_stdout(),
                     "You have not initialized the date properly.  The incorrect\n"
                     "date will be printed in the title if you print the database.\n\n"
                     "%cDo you want to continue (Y/N)? ",
                     7);
        if (!yesno(0)) std::exit(0);
    }
    // Reached with a wrong date too when the user chose to go on; that date is then the one
    // stamped.
    stamp.year = today.year;
    stamp.month = today.month;
    stamp.day = today.day;
}

// Only raises a flag for running code to look at. menupass clears it once a key is read, so a
// break at the prompt does not carry over into the command.
void on_break() { breakflag = 1; }

// A database named on the command line is skipped when the start-up ran
// the review instead of loading it; the menu says which, and how to load
// it. Empty when there is nothing to say.
std::string skippednotice(bool named) {
    if (!named || !startupskippedload() || !completedbname()) return "";
    return fitline(
        {{"Database ", false}, {dbname.get(), true}, {" was not loaded: press G and Enter to load it", false}});
}

void take_arguments(const CmdLine& line) {
    if (line.config != nullptr && line.config[0] != '*') cnfname = core_strdup(line.config);
    if (line.database != nullptr) {
        if (line.database[0] != '*') dbname = core_strdup(line.database);
        dbname_given = 1;
    }
}

}   // namespace

int talbrick_main(int argc, char** argv) {
    host_openstdio();
    CmdLine line = readcmdline(argc, argv);
    int status = answeroptions(line);
    if (status >= 0) return status;
    if (!drive_map_readable()) return 2;
    term_start();
    term_setneeds(80, kMenuRows);
    dos_setinputend(quickquit);
    show_banner();
    banner_pause();
    check_date();
    dos_setbreak(on_break);
    std::memset(conf.idxdrive, 0, sizeof conf.idxdrive);
    std::memset(conf.idxspec, 0, sizeof conf.idxspec);
    catalogue.nf = catalogue.nv = 0;
    take_arguments(line);
    bool named = dbname_given;
    initcats();
    setconf(SetconfMode::startup);
    std::string notice = skippednotice(named);
    menuloop(notice.empty() ? nullptr : notice.c_str());
}
