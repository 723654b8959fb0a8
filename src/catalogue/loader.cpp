// getktz: the database file's name, its drive, and the load with every
// failure reported.
#include "catalogue/loader.h"

#include <cstdio>
#include <cstdlib>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "catalogue/dbread.h"
#include "console/getname.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/drives.h"
#include "dos/files.h"
#include "names/paths.h"
#include "output/readychk.h"
#include "state/configuration.h"
#include "state/state.h"

CoreStr dbname;

namespace {

void outofcore() { message("Out of core in routine getktz, quit and restart recommended", 0); }

// Replaces dbname by a completed name; false (dbname unchanged) when out of
// core.
bool complete(const char* first, const char* second, const char* def) {
    CoreStr name = makename(first, second, def);
    if (!name) {
        outofcore();
        return false;
    }
    dbname = std::move(name);
    return true;
}

// The name to load, asked for unless it was given. False when the user
// gave up.
bool choosename() {
    if (!completedbname()) return false;
    if (dbname_given) return true;
    putstr("\nName of input file (default ", 1);
    puttext(dbname.get(), 1);
    putstr("), ", 1);
    putstr("ESC to abort", 1);
    putstr(":", 1);
    newline(1);
    CoreStr typed = getname(60, 1);
    if (aborted) return false;
    return !typed || complete(typed.get(), dbname.get(), "");
}

// Names the file before the failing one and the failing one. With the
// first file failing there is no earlier one, and the line is left out.
void lastgood(const LoadState& st) {
    if (st.file < 1) return;
    uint32_t bad = static_cast<uint32_t>(st.file);
    const FileRecord& a = fileat(bad - 1);
    const FileRecord& b = fileat(bad);
    std::snprintf(msgbuf, sizeof msgbuf, "Last good, first bad: %.8s.%.3s on %.11s and %.8s.%.3s on %.11s", a.name,
                  a.ext, diskof(bad - 1).volume, b.name, b.ext, diskof(bad).volume);
    message(msgbuf, kMsgNoBeep);
}

void report(LoadResult r, const LoadState& st) {
    switch (r) {
        case LoadResult::loaded: return;
        case LoadResult::notmarvolan:
            std::snprintf(msgbuf, sizeof msgbuf, "%s is not a MARVOLAN database!", dbname.get());
            message(msgbuf, 0);
            return;
        case LoadResult::toolarge:
            std::snprintf(msgbuf, sizeof msgbuf, "Database too large, has %d files, %d subdirectories, %d disks", st.nf,
                          st.ns, st.nv);
            message(msgbuf, kMsgNoWait);
            message("Configuration info must be changed to read this database.", kMsgNoBeep);
            return;
        case LoadResult::readerror:
            std::snprintf(msgbuf, sizeof msgbuf, "Error reading database, nv, ns, nf = %d, %d, %d.",
                          static_cast<int>(st.disk), static_cast<int>(st.dir), static_cast<int>(st.file));
            message(msgbuf, 0);
            lastgood(st);
            return;
        case LoadResult::outofcore: outofcore(); return;
    }
}

// Reads the open file through a buffer of the core budget, closes it and
// reports how it went.
LoadResult load(FILE* fp, LoadState& st) {
    void* buffer = core_alloc(kDbBuffer);
    LoadResult r = LoadResult::outofcore;
    DbStream s;
    if (buffer != nullptr) {
        dbs_attach(s, fp, static_cast<uint8_t*>(buffer));
        putstr("\nLoading from ", 1);
        puttext(dbname.get(), 1);
        putstr("...", 1);
        setcursor(1);
        r = readcatalogue(s, st);
    }
    if (r != LoadResult::loaded) {
        report(r, st);
        dos_fclose(fp);
    } else if (dos_fclose(fp) != 0) {
        message("\nError closing file", 0);
    } else {
        putstr("\n\nReady", 1);
    }
    core_free(buffer);
    return r;
}

}   // namespace

bool completedbname() { return complete(dbname.get(), std::getenv("MRVLDIR"), "MARVOLAN.DIR"); }

void getktz() {
    if (!choosename()) return;
    dbname_given = 0;
    dos_diskreset();
    if (readychk(dbname.get()) != 0) return;
    FILE* fp = dos_fopeninput(dbname.get(), "rb");
    if (fp == nullptr) {
        std::snprintf(msgbuf, sizeof msgbuf, "File %s not found", dbname.get());
        message(msgbuf, 0);
        return;
    }
    freecat();
    LoadState st;
    LoadResult r = load(fp, st);
    if (r == LoadResult::loaded) {
        catalogue.loaded = 1;
    } else {
        emptycat();
    }
}
