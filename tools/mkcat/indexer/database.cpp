// mkcat add: the catalogue it appends to, read by the program's own loader
// into tables of the largest size the file format allows.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "catalogue/dbread.h"
#include "mkcat/indexer/database.h"
#include "state/configuration.h"

namespace mkcat {

namespace {

// A null pointer, the sign of a record without a comment or category, becomes a default
// `TextField`.
TextField textof(const char* text) {
    TextField f;
    if (text != nullptr) f.text = text;
    return f;
}

// Copies the program's global tables into a catalogue of its own, so it has to run while they are
// still filled.
Catalogue fromtables() {
    const ::Catalogue& c = catalogue;
    Catalogue cat;
    cat.dirs.clear();
    for (uint32_t i = 0; i < c.nv; ++i) {
        const DiskRecord& r = c.disks[i];
        cat.disks.push_back(
            Disk{r.volume, r.total, r.free, r.nfiles, r.ndirs, r.indexed, static_cast<uint8_t>(r.boot)});
    }
    // Subdirectories keep their order in the table, because the file records below carry `r.dir`
    // over unchanged as a number.
    for (uint32_t i = 0; i < c.ns; ++i) cat.dirs.push_back(Dir{c.diraux[i], c.dirnames[i]});
    for (uint32_t i = 0; i < c.nf; ++i) {
        const FileRecord& r = c.files[i];
        cat.files.push_back(File{r.name, r.ext, r.date, r.time, r.size, r.disk, r.dir, textof(filecomment(r)),
                                 textof(filecategory(r))});
    }
    return cat;
}

// The results not named here are all reported as damage, with the counters in `st` telling how far
// the loader came.
std::string loadfault(LoadResult r, const LoadState& st) {
    switch (r) {
        case LoadResult::notmarvolan: return "not a MARVOLAN database";
        case LoadResult::toolarge: return "more entries than a catalogue holds";
        case LoadResult::outofcore: return "not enough memory to read it";
        default: break;
    }
    return "damaged database (read error at disk " + std::to_string(st.disk) + ", subdirectory " +
           std::to_string(st.dir + 1) + ", file " + std::to_string(st.file) + ")";
}

}   // namespace

Catalogue readdatabase(const std::string& path) {
    FILE* fp = std::fopen(path.c_str(), "rb");
    if (fp == nullptr) throw Error(path + ": cannot read: " + std::strerror(errno));
    // The limits are set before `alloccat`, which allocates the tables. They stay in the global
    // `conf` after the return.
    conf.maxnf = kMaxFiles;
    conf.maxns = kMaxSubdirs;
    conf.maxnv = kMaxFiles;
    if (alloccat() != 0) {
        std::fclose(fp);
        throw Error(path + ": not enough memory to read it");
    }
    freecat();   // the tables empty, as the loader reads into them
    // The stream works through this buffer and `fp`, so both have to last until `readcatalogue` is
    // done.
    uint8_t buffer[kDbBuffer];
    DbStream s;
    dbs_attach(s, fp, buffer);
    LoadState st;
    LoadResult r = readcatalogue(s, st);
    std::fclose(fp);
    Catalogue cat;
    // Copied only after a complete load, and before the two calls below give up the global tables.
    // The error is thrown after them, so a failed load leaves no tables behind either.
    if (r == LoadResult::loaded) cat = fromtables();
    emptycat();
    dropcat();
    if (r != LoadResult::loaded) throw Error(path + ": " + loadfault(r, st));
    return cat;
}

}   // namespace mkcat
