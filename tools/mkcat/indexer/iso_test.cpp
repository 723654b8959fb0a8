// mkcat index of CD images made by xorriso: the label, the image's size,
// the folders and files with their names in DOS form, archive members.
#include <unistd.h>

#include <cstring>

#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

class MkcatIso : public IndexTest {
  protected:
    void SetUp() override {
        IndexTest::SetUp();
        SKIP_WITHOUT_TOOL("xorriso", "xorriso");
    }

    const std::string arc = arcmember("CHESS.EXE", "chess", packeddate(1990, 1, 2), 0) + arcend();
    const std::string lzh = lzh0member("SUB\\LIST.COM", "list", packeddate(1991, 2, 3), packedtime(4, 5, 6)) + lzhend();
    const size_t arcsize = arc.size(), lzhsize = lzh.size();

    // The tree of the CD in the folder CD, with times in UTC.
    void tree() const {
        const char* noon = "1995-06-15 12:00:00";
        hostfile("CD/README.TXT", "read me", noon);
        hostfile("CD/Long File Name.text", "long", noon);
        hostfile("CD/GAMES/Deep Folder/café.txt", "cafe", noon);
        hostfile("CD/GAMES/GAMES.ARC", arc, noon);
        hostfile("CD/GAMES/TOOLS.LZH", lzh, noon);
        hostfile("CD/DISK.IMD", "IMD", noon);
        hostfile("CD/INNER.ISO", "", noon);
        std::filesystem::create_directories(path("CD/UTIL"));
    }

    // xorriso's image of the folder CD with `options`.
    void cd(const std::string& name, const std::string& options) const {
        Run r = shell("xorriso -as mkisofs -quiet " + options + " -o '" + path(name) + "' '" + path("CD") + "'");
        ASSERT_EQ(r.status, 0) << r.errors;
    }

    // The volume identifier of the primary descriptor replaced.
    void primaryid(const std::string& name, const std::string& id) const {
        std::string img = bytes(name);
        std::string field = id;
        field.resize(32, ' ');
        img.replace(16 * 2048 + 40, 32, field);
        putbytes(name, img);
    }

    // The volume identifier of the Joliet descriptor replaced by UTF-16
    // (big-endian) units, padded with blanks.
    void jolietid(const std::string& name, const std::u16string& id) const {
        std::string img = bytes(name);
        size_t at = 16 * 2048;
        while (at < img.size() && img[at] != '\2') at += 2048;
        ASSERT_LT(at, img.size()) << "no Joliet descriptor";
        std::string field;
        for (char16_t unit : id) field += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xff)};
        while (field.size() < 32) field += {'\0', ' '};
        img.replace(at + 40, 32, field);
        putbytes(name, img);
    }

    Run index(const std::string& sources) const {
        return shell("cd '" + dir + "' && TZ='CET-1CEST,M3.5.0,M10.5.0/3' '" + MKCAT_PATH + "' index OUT.DIR " +
                     sources);
    }
};

TEST_F(MkcatIso, JolietAndRockRidgeImagesAndPlainOnesGiveLabelsFoldersFilesAndMembers) {
    tree();
    cd("JR.ISO", "-J -R -V 'Café Games'");
    primaryid("JR.ISO", "PRIMARY");   // the Joliet label comes first
    cd("PLAIN.ISO", "--norock -V PLAIN_CD_1995");
    Run r = index("JR.ISO PLAIN.ISO");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors,
              "JR.ISO: CAF\xc3\x89 GAMES, 7 files, 3 subdirectories\n"
              "PLAIN.ISO: PLAIN_CD_19, 7 files, 3 subdirectories\n");
    load("C:\\OUT.DIR");
    uint16_t day = packeddate(1995, 6, 15), hour = packedtime(14, 0, 0);
    std::string size = std::to_string(bytes("JR.ISO").size()), indexed = std::to_string(today());
    // One disk's files: the root's, then those of \GAMES and its folder.
    auto files = [&](uint16_t disk, const char* longname, const char* cafe) {
        uint16_t first = disk == 0 ? 0 : 9;   // the disk's first file
        return line("DISK.IMD", day, hour, 3, disk, 0) + line("INNER.ISO", day, hour, 0, disk, 0) +
               line(longname, day, hour, 4, disk, 0) + line("README.TXT", day, hour, 7, disk, 0) +
               line("GAMES.ARC", day, hour, arcsize, disk, 1 + 3 * disk) +
               line("CHESS.EXE", packeddate(1990, 1, 2), 0, 5, 0x8000 | disk, first + 4) +
               line("TOOLS.LZH", day, hour, lzhsize, disk, 1 + 3 * disk) +
               line("LIST.COM", packeddate(1991, 2, 3), packedtime(4, 5, 6), 4, 0x8000 | disk, first + 6) +
               line(cafe, day, hour, 4, disk, 2 + 3 * disk);
    };
    EXPECT_EQ(dump(), "2 7 18\n[CAF\x90 GAMES ] " + size + " 0 7 3 " + indexed + " N\n[PLAIN_CD_19] " + size +
                          " 0 7 3 " + indexed +
                          " N\n0 \\\n0 \\GAMES\n0 \\GAMES\\DEEP FOL\n0 \\UTIL\n0 \\GAMES\n0 \\GAMES\\DEEP_FOL\n0 "
                          "\\UTIL\n" +
                          files(0, "LONG FIL.TEX", "CAF\x90.TXT") + files(1, "LONG_FIL.TEX", "CAF_.TXT"));
}

// Hard links on a Rock Ridge CD: the library gives every name after the
// first without data; each is listed with the size and time of the file,
// and one named as an archive with its members.
TEST_F(MkcatIso, HardLinksAreListedWithTheFileTheyName) {
    const char* noon = "1995-06-15 12:00:00";
    hostfile("CD/A.TXT", "hello world", noon);
    hostfile("CD/GAMES.ARC", arc, noon);
    for (const auto& [file, link] :
         {std::pair{"A.TXT", "B.TXT"}, {"GAMES.ARC", "SAME.ARC"}, {"GAMES.ARC", "ARC.TXT"}}) {
        ASSERT_EQ(::link(path(std::string("CD/") + file).c_str(), path(std::string("CD/") + link).c_str()), 0);
    }
    cd("LINKS.ISO", "-J -R -V LINKS");
    Run r = index("LINKS.ISO");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "LINKS.ISO: LINKS, 5 files, 0 subdirectories\n");
    load("C:\\OUT.DIR");
    uint16_t day = packeddate(1995, 6, 15), hour = packedtime(14, 0, 0);
    std::string d = dump();
    EXPECT_EQ(d.substr(d.find("0 \\\n")),
              "0 \\\n" + line("A.TXT", day, hour, 11, 0, 0) + line("ARC.TXT", day, hour, arcsize, 0, 0) +
                  line("B.TXT", day, hour, 11, 0, 0) + line("GAMES.ARC", day, hour, arcsize, 0, 0) +
                  line("CHESS.EXE", packeddate(1990, 1, 2), 0, 5, 0x8000, 3) +
                  line("SAME.ARC", day, hour, arcsize, 0, 0) +
                  line("CHESS.EXE", packeddate(1990, 1, 2), 0, 5, 0x8000, 5));
}

// A Rock Ridge continuation area that names itself as the next one (the
// library would follow it without end) is refused, naming its sector, in
// bounded memory; an image whose areas end is read.
TEST_F(MkcatIso, ContinuationAreasThatLoopAreRefused) {
    hostfile("CD/" + std::string(200, 'L') + ".TXT", "long", "1995-06-15 12:00:00");
    cd("GOOD.ISO", "-R -V AREAS");
    std::string img = bytes("GOOD.ISO");
    size_t ce = img.find(std::string("CE\x1c\x01", 4));
    ASSERT_NE(ce, std::string::npos) << "no continuation area";
    uint32_t sector = static_cast<uint8_t>(img[ce + 4]) | static_cast<uint8_t>(img[ce + 5]) << 8;
    size_t area = sector * 2048 + (static_cast<uint8_t>(img[ce + 12]) | static_cast<uint8_t>(img[ce + 13]) << 8);
    auto both = [](uint32_t v) {
        std::string little = le32(v), big(little.rbegin(), little.rend());
        return little + big;
    };
    img.replace(area, 28,
                std::string("CE\x1c\x01", 4) + both(sector) + both(static_cast<uint32_t>(area % 2048)) + both(28));
    putbytes("LOOP.ISO", img);
    Run r = measured("index OUT.DIR GOOD.ISO LOOP.ISO");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors,
              "GOOD.ISO: AREAS, 1 file, 0 subdirectories\n"
              "mkcat: LOOP.ISO: damaged CD image: Rock Ridge continuation areas run in a loop at sector " +
                  std::to_string(sector) + "\n");
    EXPECT_LT(r.peak_kib, 100 * 1024);
}

// A Joliet label holds UTF-16: a character outside the BMP, written as a
// surrogate pair, is one character; a lone surrogate is the replacement
// character.
TEST_F(MkcatIso, JolietLabelsReadSurrogatePairsAsOneCharacter) {
    tree();
    cd("J.ISO", "-J -V JOLIET");
    struct Case {
        std::u16string id;
        std::string label, replaced;
    };
    const Case cases[] = {
        {u"Games \U0001F600!", "GAMES _!", "\xf0\x9f\x98\x80"},
        {u"A\xd83d!", "A_!", "\xef\xbf\xbd"},   // high surrogate alone
        {u"A\xde00!", "A_!", "\xef\xbf\xbd"},   // low surrogate alone
    };
    for (const Case& c : cases) {
        jolietid("J.ISO", c.id);
        std::filesystem::remove(path("OUT.DIR"));
        Run r = index("J.ISO");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.errors, "mkcat: J.ISO: volume label " + c.label + " (" + c.replaced + " as _)\nJ.ISO: " + c.label +
                                ", 7 files, 3 subdirectories\n");
    }
}

// An image of more than 4 GiB is stored capped, with nothing free; what
// is not a CD image, or is cut short, is refused.
TEST_F(MkcatIso, LargeImagesAreCappedAndDamagedOnesRefused) {
    tree();
    cd("BIG.ISO", "--norock -V BIG");
    std::string whole = bytes("BIG.ISO");
    std::filesystem::resize_file(path("BIG.ISO"), uint64_t{5} << 30);   // sparse, after the image's own end
    Run r = index("BIG.ISO");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors,
              "mkcat: BIG.ISO: disk of 5368709120 bytes (5368709120 in use) stored as 4294967295 bytes, 0 free\n"
              "BIG.ISO: BIG, 7 files, 3 subdirectories\n");
    load("C:\\OUT.DIR");
    EXPECT_EQ(dump().substr(0, dump().find(" N\n")),
              "1 4 9\n[BIG        ] 4294967295 0 7 3 " + std::to_string(today()));

    putbytes("NOTCD.ISO", "not a CD\n");
    putbytes("CUT.ISO", whole.substr(0, 24 * 2048));   // in the middle of its directories
    const std::pair<const char*, const char*> cases[] = {
        {"NOTCD.ISO", "mkcat: NOTCD.ISO: not a CD image: Unrecognized archive format\n"},
        {"CUT.ISO", "mkcat: CUT.ISO: damaged CD image: Truncated input file"},
    };
    for (const auto& [name, error] : cases) {
        std::filesystem::remove(path("OUT.DIR"));
        r = index(name);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.errors.substr(0, std::strlen(error)), error);
        EXPECT_FALSE(std::filesystem::exists(path("OUT.DIR")));
    }
}

}   // namespace
