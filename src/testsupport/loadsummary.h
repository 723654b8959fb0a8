// What the program's loader makes of the bytes of a database file: its
// result, the counters its messages show and every record it read, in one
// text. Two files whose summaries are equal load to the same catalogue
// with the same messages.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "catalogue/dbread.h"
#include "state/configuration.h"

namespace loadsummary_detail {

inline void text(std::ostringstream& out, const char* s) {
    if (s == nullptr) {
        out << " none";
        return;
    }
    out << " [";
    for (const char* p = s; *p != '\0'; ++p) out << static_cast<int>(static_cast<unsigned char>(*p)) << ',';
    out << ']';
}

inline void bytes(std::ostringstream& out, const char* p, size_t n) {
    out << " <";
    for (size_t i = 0; i < n; ++i) out << static_cast<int>(static_cast<unsigned char>(p[i])) << ',';
    out << '>';
}

inline void tables(std::ostringstream& out) {
    const Catalogue& c = catalogue;
    for (uint32_t i = 0; i < c.nv; ++i) {
        const DiskRecord& d = c.disks[i];
        out << "disk";
        bytes(out, d.volume, sizeof d.volume);
        out << ' ' << d.total << ' ' << d.free << ' ' << d.nfiles << ' ' << d.ndirs << ' ' << d.indexed << ' '
            << static_cast<int>(d.boot) << '\n';
    }
    for (uint32_t i = 0; i < c.ns; ++i) {
        out << "dir " << c.diraux[i];
        text(out, c.dirnames[i]);
        out << '\n';
    }
    for (uint32_t i = 0; i < c.nf; ++i) {
        const FileRecord& f = c.files[i];
        out << "file";
        bytes(out, f.name, sizeof f.name);
        bytes(out, f.ext, sizeof f.ext);
        out << ' ' << f.date << ' ' << f.time << ' ' << f.size << ' ' << f.disk << ' ' << f.dir;
        text(out, filecomment(f));
        text(out, filecategory(f));
        out << '\n';
    }
}

}   // namespace loadsummary_detail

// Reads with tables of `limit` entries each, which the call allocates and
// releases again.
inline std::string loadsummary(const std::string& file, uint16_t limit = 2000) {
    conf.maxnf = conf.maxns = conf.maxnv = limit;
    if (alloccat() != 0) return "no tables";
    freecat();
    FILE* fp = std::tmpfile();
    std::fwrite(file.data(), 1, file.size(), fp);
    std::rewind(fp);
    std::vector<uint8_t> buffer(kDbBuffer);
    DbStream s;
    dbs_attach(s, fp, buffer.data());
    LoadState st;
    LoadResult r = readcatalogue(s, st);
    std::fclose(fp);
    std::ostringstream out;
    out << "result " << static_cast<int>(r) << " at " << st.disk << ' ' << st.dir << ' ' << st.file << '\n';
    loadsummary_detail::tables(out);
    emptycat();
    dropcat();
    return out.str();
}
