// getprinter: the profile file's name, its drive and the read of every
// field in file order. The default name that is not where the user works
// is read from the installed data folder.
#include "reports/profile.h"
#include "console/getname.h"
#include "console/input.h"
#include "reports/profilefield.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/fitline.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/datafiles.h"
#include "dos/drives.h"
#include "dos/files.h"
#include "dos/resolve.h"
#include "names/paths.h"
#include "output/readychk.h"
#include "output/textfield.h"
#include "state/configuration.h"

PrinterProfile profile;

namespace {

constexpr int kLineBuffer = 255;   // 254 characters and the end
constexpr int kNameCapacity = 60;
const char kDefaultName[] = "KTZPRINT.DEF";

struct Field {
    const char* name;
    uint8_t* storage;
    int capacity;
};

const Field kFields[] = {
    {"printer 1,2,... init", profile.init, kInitCapacity},
    {"printer label init", profile.labelinit, kInitCapacity},
    {"printer cover init", profile.coverinit, kInitCapacity},
    {"printer deinit", profile.deinit, kShortCapacity},
    {"label margin", &profile.labelmargin, 1},
    {"label columns", &profile.labelcolumns, 1},
    {"label width", &profile.labelwidth, 1},
    {"label separation", &profile.labelsep, 1},
    {"label length", &profile.labellength, 1},
    {"label printable length", &profile.labelprintable, 1},
    {"cover margin", &profile.covermargin, 1},
    {"cover width", &profile.coverwidth, 1},
    {"cover length", &profile.coverlength, 1},
    {"cover page advance", profile.coveradvance, kShortCapacity},
    {"box side", &profile.boxside, 1},
    {"box top", &profile.boxtop, 1},
    {"box upper left", &profile.boxupperleft, 1},
    {"box upper right", &profile.boxupperright, 1},
    {"box lower left", &profile.boxlowerleft, 1},
    {"box lower right", &profile.boxlowerright, 1},
};

void fail(const char* text) { message(text, kMsgNoWait); }

void outofcore() { fail("Out of memory reading printer configuration"); }

// Replaces the kept name by a completed one; false when out of core.
bool complete(const char* first, const char* second, const char* def) {
    CoreStr name = makename(first, second, def);
    if (!name) {
        outofcore();
        return false;
    }
    profile.filename = std::move(name);
    return true;
}

// The name to read: the default shown, the answer completed from it;
// *typed tells whether there was an answer. False when the user pressed
// ESC.
bool choosename(bool* typed) {
    if (!complete(profile.filename.get(), std::getenv("KTZPRINT"), kDefaultName)) return false;
    putstr("\nName of printer configuration file (default ", 1);
    puttext(profile.filename.get(), 1);
    putstr("):", 1);
    newline(1);
    CoreStr answer = getname(kNameCapacity, 1);
    if (aborted) return false;
    *typed = answer != nullptr;
    return !answer || complete(answer.get(), profile.filename.get(), "");
}

// The default name alone: nothing typed, KTZPRINT unset and no other name
// kept from before. Only this name may be taken from the data folder.
bool defaultname(bool typed) {
    return !typed && std::getenv("KTZPRINT") == nullptr && std::strcmp(profile.filename.get(), kDefaultName) == 0;
}

// Opens the chosen profile or, for the default name that is not here, the
// installed one, which a line names; *installed tells whether that was
// looked for. The name kept stays the one chosen.
FILE* openprofile(bool typed, bool* installed) {
    FILE* fp = dos_fopeninput(profile.filename.get(), "r");
    *installed = fp == nullptr && errno == ENOENT && defaultname(typed);
    if (!*installed) return fp;
    std::string path;
    fp = dos_opendata(kDefaultName, &path);
    // It stays on the screen until a key, before the dialog that follows
    // clears it.
    if (fp != nullptr) {
        std::string line = "Using the installed profile\n" + midcut(path, kLineWidth - std::strlen(kHitAnyKey));
        message(line.c_str(), kMsgNoBeep);
        newline(1);
    }
    return fp;
}

// "File ... not found", and under it where the file was looked for and
// what KTZPRINT holds.
void notfound(bool installed) {
    const char* name = profile.filename.get();
    std::snprintf(msgbuf, sizeof msgbuf, "File %s not found", name);
    fail(msgbuf);
    std::vector<LinePiece> where = {{"Looked for ", false}, {dos_hostpath(name), true}};
    if (installed) {
        std::vector<std::string> folders = dos_datafolders();
        for (size_t i = 0; i < folders.size(); ++i)
            where.insert(where.end(), {{i == 0 ? ", then in " : " and ", false}, {folders[i], true}});
    }
    const char* env = std::getenv("KTZPRINT");
    if (env != nullptr) {
        where.insert(where.end(), {{" (KTZPRINT=", false}, {env, true}, {")", false}});
    } else {
        where.push_back({" (KTZPRINT unset)", false});
    }
    hint(fitline(where).c_str());
}

bool skipcomments(FILE* fp) {
    char line[kLineBuffer];
    while (fgetstr(line, sizeof line, fp) != nullptr) {
        if (std::strncmp(line, "----", 4) == 0) return true;
    }
    fail("Unable to find string ---- marking end of comments");
    return false;
}

// The label line and the line after it into `line`; false at the end.
bool readpair(FILE* fp, char* line) {
    fgetstr(line, kLineBuffer, fp);
    return fgetstr(line, kLineBuffer, fp) != nullptr;
}

bool readnames(FILE* fp) {
    char line[kLineBuffer];
    if (!readpair(fp, line)) {
        fail("Error reading printer name field");
        return false;
    }
    putstr("Configured for ", 1);
    puttext(line, 1);
    newline(1);
    if (!readpair(fp, line)) {
        fail("Error reading label id field");
        return false;
    }
    profile.labelid = core_strdup(line);
    if (!profile.labelid) outofcore();
    return profile.labelid != nullptr;
}

bool readfields(FILE* fp) {
    for (const Field& f : kFields) {
        if (getfield(fp, f.storage, f.capacity, f.name) != 0) return false;
    }
    return true;
}

}   // namespace

int getprinter() {
    if (profile.loaded) return 0;
    bool typed = false;
    if (!choosename(&typed)) return 1;
    dos_diskreset();
    if (readychk(profile.filename.get()) != 0) return 1;
    bool installed;
    FILE* fp = openprofile(typed, &installed);
    if (fp == nullptr) {
        notfound(installed);
        return 1;
    }
    bool read = skipcomments(fp) && readnames(fp) && readfields(fp);
    if (read) profile.loaded = 1;
    dos_fclose(fp);
    return read ? 0 : 1;
}

void resetprofile() { profile = PrinterProfile{}; }
