// Writes the starting corpus of the configuration file reader's fuzzing
// into the folder given: files of a few kinds, by the program's own
// writer.
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "config/conffile.h"
#include "config/defaults.h"
#include "dos/conout.h"
#include "dos/drives.h"
#include "dos/terminal.h"
#include "names/lists.h"
#include "state/configuration.h"

namespace {

// An exception list of the filespecs given.
void exceptions(std::initializer_list<const char*> specs) {
    freelist(conf.exceptlist);
    conf.exceptlist = nullptr;
    FileSpec** tail = &conf.exceptlist;
    for (const char* spec : specs) {
        *tail = newspec();
        splitspec(spec, *tail);
        tail = &(*tail)->next;
    }
}

// Every category, the other date styles and screen methods, colours, a
// longer exception list.
void changed() {
    for (int i = 0; i < kCategories; ++i)
        std::snprintf(conf.catstr[i], kCategoryBuf, "Category %c of 22 chars", 'A' + i);
    conf.expert = conf.rawmode = conf.truncate = conf.dupflag = conf.pagepause = 1;
    conf.oneline = conf.prsecs = 0;
    conf.datestyle = 2;
    conf.screenio = 2;
    conf.prwidth = 132;
    conf.lmargin = 5;
    for (int i = 0; i < kColourSlots; ++i) {
        conf.colattr[i] = static_cast<uint16_t>(i);
        conf.colfg[i] = static_cast<uint16_t>(7 - i);
        conf.colbg[i] = static_cast<uint16_t>(i + 1);
    }
    exceptions({"COMMAND.COM", "*.BAK", "TMP*.*", "README"});
}

// The settings in force as the file `name`; ends the program when it was
// not written.
void write(const std::string& folder, const char* name) {
    putconf(("C:\\" + std::string(name)).c_str());
    std::FILE* fp = std::fopen((folder + "/" + name).c_str(), "rb");
    if (fp == nullptr) std::exit(1);
    std::fclose(fp);
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::string folder = argv[1];
    setenv("TALBRICK_DRIVES", ("C=" + folder).c_str(), 1);
    dos_resetdrives();
    term_discard_output(true);
    conout_capture(true);
    resetconf();
    defconf();
    write(folder, "DEFAULT.CNF");
    exceptions({});
    write(folder, "NOEXCEPT.CNF");
    changed();
    write(folder, "CHANGED.CNF");
    return 0;
}
