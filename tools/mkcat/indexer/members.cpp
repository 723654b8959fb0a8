// mkcat index: the archives whose members are catalogued, each by its
// reader: .ARC by its own, the others through libarchive.
#include "mkcat/indexer/members.h"

#include <new>

#include "mkcat/indexer/arc.h"
#include "mkcat/indexer/archive.h"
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

}   // namespace

bool isarchive(const Entry& e) { return e.ext == "ARC" || bylibrary(e); }

void addmembers(Medium& m, Entry& e, const View& bytes, const std::string& where) {
    std::string fault, why;
    try {
        if (bylibrary(e) ? readlibrary(bytes, e, where, m.warnings, fault) : readarc(bytes, e, fault)) return;
        why = bylibrary(e) ? fault : "damaged archive (" + fault + ")";
    } catch (const std::bad_alloc&) {
        e.members.clear();
        why = "not enough memory to read it";
    }
    m.warnings.push_back(where + ": " + why + ", listed as a plain file");
}

}   // namespace mkcat
