// Writes the starting corpus of the archive listing's fuzzing into the
// folder given: a ZIP, LZH archives of header levels 0 and 2 and a RAR,
// each of members stored as they are.
#include <cstdio>
#include <string>

#include "testsupport/archivebytes.h"

namespace {

using namespace indexbytes;

bool save(const std::string& path, const std::string& bytes) {
    std::FILE* fp = std::fopen(path.c_str(), "wb");
    if (fp == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    return std::fclose(fp) == 0 && written;
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: archive_corpus FOLDER\n", stderr);
        return 2;
    }
    const uint16_t date = 0x1d4f, time = 0x5a3c;   // 1994-10-15 11:17:56
    const std::string dir = argv[1];
    bool saved = save(dir + "/games.zip", zipstored({{"SUB/LEVEL1.DAT", "level one", date, time},
                                                     {"README.TXT", "read me", date, time},
                                                     {"EMPTY/", "", date, time}})) &&
                 save(dir + "/level0.lzh", lzh0member("SUB\\LEVEL0.COM", "level 0", date, time) +
                                               lzh0member("CAF\x82.TXT", "", date, time) + lzhend()) &&
                 save(dir + "/level2.lzh", lzh2member("SUB", "level2.dat", "level two", 803217600) +
                                               lzh2member("", "ONE.TXT", "1", 0) + lzhend()) &&
                 save(dir + "/utils.rar", rarstart() + rarmember("BIN\\LIST.COM", "list", date, time));
    if (!saved) std::perror(dir.c_str());
    return saved ? 0 : 1;
}
