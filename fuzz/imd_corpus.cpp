// Writes an ImageDisk image of a raw FAT image for the corpus of the
// ImageDisk reader's fuzzing: `imd_corpus IMAGE OUT [interleave]`, the
// third word numbering each track's sectors odd ones first, with the maps
// of cylinders and heads, and a sector of cylinder 1 read with an error.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "testsupport/imdbytes.h"

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "interleave") == 0)) {
        std::fputs("usage: imd_corpus IMAGE OUT [interleave]\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream raw;
    raw << in.rdbuf();
    bool interleave = argc == 4;
    std::vector<imdbytes::Marked> marked;
    if (interleave) marked.push_back({1, 0, 1, 5});
    std::string imd = imdbytes::imdfrom(raw.str(), interleave, marked);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!in || !out.write(imd.data(), static_cast<std::streamsize>(imd.size())) || !out.flush()) {
        std::fprintf(stderr, "imd_corpus: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
