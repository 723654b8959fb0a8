// mkcat index: the archives whose members are catalogued, each by its
// reader: .ARC by its own, the others through libarchive.
#include "mkcat/indexer/members.h"

#include <new>

#include "mkcat/indexer/arc.h"
#include "mkcat/indexer/archive.h"
#include "mkcat/indexer/codepage.h"
#include "mkcat/indexer/fileid.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

namespace {

constexpr const char* kLibraryExtensions[] = {"ZIP", "LZH", "LHA", "RAR", "7Z", "CAB"};

bool bylibrary(const Entry& e) {
    for (const char* ext : kLibraryExtensions) {
        if (e.ext == ext) return true;
    }
    return false;
}

// An .ARC names its members in the disk's code page, and may hold a
// FILE_ID.DIZ.
bool readarcwith(Medium& m, Entry& e, const View& bytes, const std::string& where, std::string& fault) {
    std::string fileid;
    if (!readarc(bytes, e, fault, &fileid)) return false;
    for (Entry& member : e.members) {
        // The name keeps its length, so it splits as before.
        splitname(diskname(m.warnings, where + ": member ", fullname(member), NameUse::file), member);
    }
    if (!fileid.empty()) e.comment = fileidcomment(m.warnings, where, fileid);
    return true;
}

}   // namespace

bool isarchive(const Entry& e) { return e.ext == "ARC" || bylibrary(e); }

void addmembers(Medium& m, Entry& e, const View& bytes, const std::string& where) {
    std::string fault, why;
    try {
        if (bylibrary(e) ? readlibrary(bytes, e, where, m.warnings, fault) : readarcwith(m, e, bytes, where, fault))
            return;
        why = bylibrary(e) ? fault : "damaged archive (" + fault + ")";
    } catch (const std::bad_alloc&) {
        e.members.clear();
        why = "not enough memory to read it";
    }
    m.warnings.push_back(where + ": " + why + ", listed as a plain file");
}

}   // namespace mkcat
