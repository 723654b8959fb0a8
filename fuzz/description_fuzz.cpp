// mkcat's description language on arbitrary text: parsed, written, and the
// bytes loaded by the program's own loader. What the parser accepts
// without asking for damage (stored counts, a cut, presence bytes, the
// auxiliary word FFFFh, another signature) must load whole: the language
// refuses whatever the program would not read back as written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "catalogue/catalogue.h"
#include "harness.h"
#include "loadinput.h"
#include "mkcat/language/description.h"
#include "state/configuration.h"

namespace {

bool damage_asked(const mkcat::Catalogue& cat) {
    if (cat.nv || cat.ns || cat.nf || cat.cut.where != mkcat::Cut::Where::nowhere) return true;
    if (cat.signature != "MARVOLAN") return true;
    for (const mkcat::Dir& dir : cat.dirs) {
        if (dir.aux == 0xffff) return true;
    }
    for (const mkcat::File& file : cat.files) {
        if (file.comment.mark || file.category.mark) return true;
    }
    return false;
}

void expect_loaded_whole(const mkcat::Catalogue& cat) {
    bool whole = catalogue.loaded == 1 && catalogue.nv == cat.disks.size() && catalogue.ns == cat.dirs.size() &&
                 catalogue.nf == cat.files.size();
    if (whole) return;
    std::fprintf(stderr, "written as %zu disks, %zu subdirectories, %zu files; loaded %d: %u, %u, %u\n",
                 cat.disks.size(), cat.dirs.size(), cat.files.size(), catalogue.loaded, catalogue.nv, catalogue.ns,
                 catalogue.nf);
    std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Tables of every size the language allows.
    static const bool tables = [] {
        fuzz_folder();
        conf.maxnf = conf.maxnv = conf.maxns = 65534;
        return alloccat() == 0;
    }();
    if (!tables) return 0;
    mkcat::Catalogue cat;
    std::string bytes;
    try {
        cat = mkcat::parse(std::string(reinterpret_cast<const char*>(data), size));
        bytes = mkcat::write(cat);
    } catch (const mkcat::Error&) {
        return 0;
    }
    catalogue.loaded = 0;
    fuzz_load(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!damage_asked(cat)) expect_loaded_whole(cat);
    return 0;
}
