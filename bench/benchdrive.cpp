// The drive, catalogues, dialogs and programs of the benchmarks.
#include "benchdrive.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "config/defaults.h"
#include "dos/conout.h"
#include "dos/drives.h"
#include "dos/keyboard.h"
#include "dos/memory.h"
#include "dos/terminal.h"
#include "paired.h"
#include "reports/filelist.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "select/criteria.h"
#include "select/sortkeys.h"
#include "state/configuration.h"
#include "state/state.h"

// Gives the benchmarks a scratch drive C and runs the program's commands on it. The first use of
// the drive creates its folder and sets the console, keyboard, memory budget and configuration;
// the folder is removed when the process exits normally. Catalogues go through one set of global
// tables, so the name of the one they hold is kept, and reports work on whatever was loaded and
// selected last. Failed loads, leftover keys and failing child programs abort the run instead of
// yielding a time.
extern char** environ;

namespace {

struct Drive {
    std::string dir;

    Drive() {
        // mkdtemp writes the real name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/talbrick-bench-XXXXXX";
        dir = mkdtemp(pattern);
        setenv("TALBRICK_DRIVES", ("C=" + dir).c_str(), 1);
        dos_resetdrives();
        conout_capture(true);
        term_discard_output(true);
        kbd_queue_only(true);
        core_setbudget(uint64_t{1} << 31);
        defconf();
        stamp = Stamp{1989, 6, 5, 14, 5};
    }
    ~Drive() { std::filesystem::remove_all(dir); }
};

Drive& drive() {
    static Drive d;
    return d;
}

std::map<std::string, size_t> written;   // catalogue files and their sizes
std::string loaded;                      // the name of the catalogue in the tables

void tablesfor(const mkcat::Catalogue& cat) {
    dropcat();
    // The limits are set before alloccat. Disks and files get at least 1 even when the catalogue
    // has none; subdirectories may be 0.
    conf.maxnv = static_cast<uint16_t>(std::max<size_t>(cat.disks.size(), 1));
    conf.maxns = static_cast<uint16_t>(cat.dirs.size());
    conf.maxnf = static_cast<uint16_t>(std::max<size_t>(cat.files.size(), 1));
    if (alloccat() != 0) std::abort();
}

}   // namespace

std::string benchpath(const std::string& name) { return drive().dir + "/" + name; }

double overwritetime(const std::string& name, const std::function<void()>& write) {
    // Append mode creates a missing file but leaves an existing one's bytes in place for write()
    // to replace.
    std::fclose(std::fopen(benchpath(name).c_str(), "ab"));
    sync();
    return elapsed(write);
}

std::string benchbytes(const std::string& name) {
    std::ifstream in(benchpath(name), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

size_t writecatalogue(const std::string& name, mkcat::Catalogue (*make)()) {
    // The name alone decides: a second call with the same name and another `make` keeps the first
    // file.
    if (written.count(name) == 0) {
        std::string data = mkcat::write(make());
        std::ofstream(benchpath(name), std::ios::binary) << data;
        written[name] = data.size();
    }
    return written[name];
}

size_t usecatalogue(const std::string& name, mkcat::Catalogue (*make)()) {
    drive();
    if (loaded == name) return written[name];
    // On first use `make` runs twice, here for the table sizes and in writecatalogue for the file,
    // so it must give the same catalogue each time.
    mkcat::Catalogue cat = make();
    writecatalogue(name, make);
    tablesfor(cat);
    dbname = core_strdup(("C:\\" + name).c_str());
    dbname_given = 1;
    getktz();
    conout_captured();
    if (catalogue.nf != cat.files.size()) std::abort();
    loaded = name;
    return written[name];
}

void useprofile() {
    // clang-format off
    const char* values[] = {"27,64", "27,64,27,50", "27,64,15,27,48", "27,64", "0", "2", "35", "5", "9", "8",
                            "4", "86", "40", "12", "179", "196", "218", "191", "192", "217"};
    // clang-format on
    std::string text = "Benchmark profile\n----\nPrinter name\nBench\nLabel id\nFrom the disk library\n";
    // Every label is the same word, so only the order of the values tells the fields apart.
    for (const char* value : values) text += std::string("field\n") + value + "\n";
    std::ofstream(benchpath("KTZPRINT.DEF"), std::ios::binary) << text;
    resetprofile();
    withkeys("\r", [] {
        if (getprinter() != 0) std::abort();
    });
}

void withkeys(const std::string& keys, const std::function<void()>& command) {
    drive();
    // The "#" marks the end of the keys: with "\rY" queued, a command that reads only the "\r"
    // leaves "Y" to be read below, and the run aborts.
    kbd_push(keys + "#");
    command();
    if (dos_getch() != '#') std::abort();
    conout_captured();
}

void selectall() {
    for (uint16_t i = 0; i < catalogue.nf; ++i) catalogue.worklist[i] = i;
    nselected = catalogue.nf;
    sortkeys[0] = {0, 1};
}

void printreport(int kind, unsigned n, const std::string& keys) {
    // Set before preparepage, which is passed only the kind.
    columns = static_cast<uint16_t>(n);
    withkeys(keys, [kind] {
        if (preparepage(kind) != 0) std::abort();
        printlisting(kind);
        pagefree();
    });
}

void runprogram(const std::vector<std::string>& argv, const std::string& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, benchpath(output).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the call; the list must end in a null
    // pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    int status = 0;
    bool ran =
        posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0 && waitpid(pid, &status, 0) == pid;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}
