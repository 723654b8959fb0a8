// mkcat index of ZIP, LZH, RAR, 7-Zip and CAB archives through libarchive: members
// with their base names, uncompressed sizes and dates, whatever the time
// zone, and damaged or encrypted archives listed as plain files.
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

// A zone with summer time, given as a rule so that it needs no zone files:
// 1994-03-27 02:30 is an hour that never was, 1995-06-15 12:00 UTC is 14:00.
const char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";

class MkcatArchive : public IndexTest {
  protected:
    void SetUp() override {
        IndexTest::SetUp();
        SKIP_WITHOUT_TOOL("python3", "python3");
    }

    // Writes a ZIP with Python's zipfile: `members` is a Python list of
    // (ZipInfo, bytes), compressed; written to a stream that cannot seek,
    // so the local headers hold no sizes and only the central directory
    // has them.
    void zip(const std::string& name, const std::string& members) const {
        std::string program =
            "import struct, sys, zipfile\n"
            "from zipfile import ZipInfo as I\n"
            "class Stream:\n"
            "    def __init__(self, f): self.f = f\n"
            "    def write(self, b): return self.f.write(b)\n"
            "    def flush(self): self.f.flush()\n"
            "def ut(when): return struct.pack('<HHBI', 0x5455, 5, 1, when)\n"
            "def extra(info, data): info.extra = data; return info\n"
            "def link(info): info.create_system = 3; info.external_attr = 0o120777 << 16; return info\n"
            "with open(sys.argv[1], 'wb') as f, zipfile.ZipFile(Stream(f), 'w') as z:\n"
            "    for info, data in " +
            members +
            ":\n"
            "        z.writestr(info, data, zipfile.ZIP_DEFLATED)\n";
        putbytes(".zip.py", program);
        Run r = shell("python3 '" + path(".zip.py") + "' '" + path(name) + "'");
        ASSERT_EQ(r.status, 0) << r.errors;
    }

    // mkcat index of the folder FLOPPY in the time zone `tz` into a new
    // OUT.DIR; its errors without the warning of a capped disk size.
    Run index(const char* tz) const {
        std::filesystem::remove(path("OUT.DIR"));
        Run r = shell("cd '" + dir + "' && TZ='" + tz + "' '" + MKCAT_PATH + "' index OUT.DIR FLOPPY");
        r.errors = withoutdisksize(r.errors);
        return r;
    }

    // The errors without the first line's warning of a host file system of
    // more than 4 GiB, which the catalogue stores capped.
    static std::string withoutdisksize(const std::string& errors) {
        bool capped = errors.rfind("mkcat: FLOPPY: disk of ", 0) == 0;
        return capped ? errors.substr(errors.find('\n') + 1) : errors;
    }

    // "CONTAINER: MEMBER" of every member of the catalogue.
    static std::string members() {
        std::string out;
        for (uint32_t i = 0; i < catalogue.nf; ++i) {
            const FileRecord& f = catalogue.files[i];
            if (f.disk & kArcMember)
                out += std::string(catalogue.files[f.dir].name) + "." + catalogue.files[f.dir].ext + ": " + f.name +
                       "." + f.ext + "\n";
        }
        return out;
    }

    // The file lines of the catalogue.
    static std::string files() {
        std::string d = dump();
        return d.substr(d.find("\n0 \\\n") + 5);
    }
};

TEST_F(MkcatArchive, ZipMembersKeepTheirDosTimesAndTakeUtcTimesAsLocal) {
    std::filesystem::create_directories(path("FLOPPY"));
    zip("FLOPPY/GAMES.ZIP",
        "[(I('SUB/LEVEL1.DAT', (1994, 3, 27, 2, 30, 10)), b'x' * 1000),"
        " (extra(I('README.TXT', (1980, 1, 1, 0, 0, 0)), ut(803217600)), b'read me'),"
        " (I('INNER.ZIP', (1990, 1, 2, 3, 4, 6)), b'PK\\5\\6' + bytes(18)),"
        " (I('DIR/', (1990, 1, 1, 0, 0, 0)), b''),"
        " (I('Grüße.txt', (2000, 12, 31, 23, 59, 58)), b''),"
        " (I('SUB/Euro€.txt', (2000, 1, 1, 0, 0, 0)), b'1'),"
        " (link(I('LATEST', (2001, 2, 3, 4, 5, 6))), b'SUB/LEVEL1.DAT'),"
        " (I('OTHER/ReadMe.txt', (1990, 1, 1, 0, 0, 0)), b''),"
        " (I('.profile', (2000, 1, 1, 0, 0, 0)), b'')]");
    for (const char* tz : {kBerlin, "UTC0", "EST5EDT,M4.1.0,M10.5.0"}) {
        SCOPED_TRACE(tz);
        Run r = index(tz);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors,
                  "mkcat: FLOPPY: \\GAMES.ZIP: member SUB/Euro€.txt: listed as EURO_.TXT (€ as _)\n"
                  "mkcat: FLOPPY: \\GAMES.ZIP: member OTHER/ReadMe.txt: listed as README.TXT, which an earlier entry "
                  "also stands for\n"
                  "mkcat: FLOPPY: \\GAMES.ZIP: member .profile: no 8.3 name for it, left out\n"
                  "FLOPPY: FLOPPY, 1 file, 0 subdirectories\n");
        load("C:\\OUT.DIR");
        // Only the UTC time of README.TXT depends on the zone.
        int hour = std::string(tz) == kBerlin ? 14 : tz[0] == 'U' ? 12 : 8;
        std::string zipfile = files().substr(0, files().find('\n') + 1);
        EXPECT_EQ(files(), zipfile +
                               line("LEVEL1.DAT", packeddate(1994, 3, 27), packedtime(2, 30, 10), 1000, 0x8000, 0) +
                               line("README.TXT", packeddate(1995, 6, 15), packedtime(hour, 0, 0), 7, 0x8000, 0) +
                               line("INNER.ZIP", packeddate(1990, 1, 2), packedtime(3, 4, 6), 22, 0x8000, 0) +
                               line("GR\232\341E.TXT", packeddate(2000, 12, 31), packedtime(23, 59, 58), 0, 0x8000, 0) +
                               line("EURO_.TXT", packeddate(2000, 1, 1), 0, 1, 0x8000, 0) +
                               line("LATEST.", packeddate(2001, 2, 3), packedtime(4, 5, 6), 14, 0x8000, 0) +
                               line("README.TXT", packeddate(1990, 1, 1), 0, 0, 0x8000, 0));
    }
}

TEST_F(MkcatArchive, LzhOfLevelsZeroAndTwoAndRarListTheirMembers) {
    uint32_t noon = 803217600;   // 1995-06-15 12:00:00 UTC
    std::string lzh = lzh0member("SUB\\LEVEL0.COM", "level 0", packeddate(1994, 3, 27), packedtime(2, 30, 10)) +
                      lzh2member("SUB", "level2.dat", "level two", noon) +
                      lzh0member("CAF\x82.TXT", "", packeddate(1991, 2, 3), packedtime(4, 5, 6)) + lzhend();
    std::string lha = lzh2member("", "ONE.TXT", "1", noon) + lzhend();
    std::string rar = rarstart() + rarmember("BIN\\LIST.COM", "list", packeddate(1994, 3, 27), packedtime(2, 30, 10));
    hostfile("FLOPPY/TOOLS.LZH", lzh, "1996-01-01 00:00:00");
    hostfile("FLOPPY/MORE.LHA", lha, "1996-01-01 00:00:00");
    hostfile("FLOPPY/UTILS.RAR", rar, "1996-01-01 00:00:00");
    for (const char* tz : {kBerlin, "EST5EDT,M4.1.0,M10.5.0"}) {
        SCOPED_TRACE(tz);
        Run r = index(tz);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors, "FLOPPY: FLOPPY, 3 files, 0 subdirectories\n");
        load("C:\\OUT.DIR");
        // The host files' and the UTC times in the zone, the DOS fields as stored.
        bool berlin = std::string(tz) == kBerlin;
        uint16_t day = berlin ? packeddate(1996, 1, 1) : packeddate(1995, 12, 31);
        uint16_t hour = packedtime(berlin ? 1 : 19, 0, 0), local = packedtime(berlin ? 14 : 8, 0, 0);
        EXPECT_EQ(files(), line("MORE.LHA", day, hour, lha.size(), 0, 0) +
                               line("ONE.TXT", packeddate(1995, 6, 15), local, 1, 0x8000, 0) +
                               line("TOOLS.LZH", day, hour, lzh.size(), 0, 0) +
                               line("LEVEL0.COM", packeddate(1994, 3, 27), packedtime(2, 30, 10), 7, 0x8000, 2) +
                               line("LEVEL2.DAT", packeddate(1995, 6, 15), local, 9, 0x8000, 2) +
                               line("CAF\x90.TXT", packeddate(1991, 2, 3), packedtime(4, 5, 6), 0, 0x8000, 2) +
                               line("UTILS.RAR", day, hour, rar.size(), 0, 0) +
                               line("LIST.COM", packeddate(1994, 3, 27), packedtime(2, 30, 10), 4, 0x8000, 6));
    }
}

// Headers of levels 0 and 1 written on UNIX carry a UNIX time besides the
// DOS fields; DOS shows the fields, in every zone (a UNIX time before 1980,
// a DOS time in the hour summer time skips in Berlin).
TEST_F(MkcatArchive, LzhHeadersOfLevelsZeroAndOneKeepTheirDosFieldsOverAUnixTime) {
    std::string lzh = lzh0member("OLD.TXT", "old", packeddate(1985, 5, 5), packedtime(10, 20, 30), 0) +
                      lzh1member("GAP.TXT", "gap", packeddate(1994, 3, 27), packedtime(2, 30, 10), 803217600) +
                      lzh1member("NOON.TXT", "noon", packeddate(1995, 6, 15), packedtime(12, 0, 0), 803217600) +
                      lzhend();
    hostfile("FLOPPY/UNIX.LZH", lzh, "1996-01-01 12:00:00");
    for (const char* tz : {kBerlin, "EST5EDT,M4.1.0,M10.5.0"}) {
        SCOPED_TRACE(tz);
        Run r = index(tz);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors, "FLOPPY: FLOPPY, 1 file, 0 subdirectories\n");
        load("C:\\OUT.DIR");
        std::string members = files().substr(files().find('\n') + 1);
        EXPECT_EQ(members, line("OLD.TXT", packeddate(1985, 5, 5), packedtime(10, 20, 30), 3, 0x8000, 0) +
                               line("GAP.TXT", packeddate(1994, 3, 27), packedtime(2, 30, 10), 3, 0x8000, 0) +
                               line("NOON.TXT", packeddate(1995, 6, 15), packedtime(12, 0, 0), 4, 0x8000, 0));
    }
}

// RAR 5 (written byte by byte), 7-Zip (by 7zz) and CAB (by gcab) archives:
// RAR 5 and 7-Zip store UTC times, shown in local time; CAB stores DOS
// fields, kept as stored. A RAR 5 archive that cannot be read says so.
TEST_F(MkcatArchive, Rar5SevenZipAndCabArchivesListTheirMembersInEveryZone) {
    SKIP_WITHOUT_TOOL("7zz", "7zip");
    SKIP_WITHOUT_TOOL("gcab", "gcab");
    uint32_t noon = 803217600;   // 1995-06-15 12:00:00 UTC
    std::string rar5 = rar5start() + rar5member("DOCS/READ.ME", "read me", noon) +
                       rar5member("GAME.EXE", "game", noon + 3600) + rar5end();
    std::string broken = rar5;
    broken[8] ^= 1;   // the CRC of the main header
    hostfile("FLOPPY/SHARE.RAR", rar5, "1996-01-01 00:00:00");
    hostfile("FLOPPY/BROKEN.RAR", broken, "1996-01-01 00:00:00");
    hostfile("SRC/DOCS/README.TXT", "hello\n", "1996-07-08 09:10:12");
    hostfile("SRC/GAME.EXE", "game\n", "1996-07-08 09:10:12");
    hostfile("SRC/GAP.TXT", "gap\n", "1994-03-27 02:30:10");   // gcab writes it as DOS fields of UTC
    Run made = shell("cd '" + path("SRC") + "' && 7zz a -bd -bso0 ../FLOPPY/TOOLS.7Z DOCS/README.TXT GAME.EXE && " +
                     "gcab -c ../FLOPPY/SETUP.CAB DOCS/README.TXT GAP.TXT && touch -d '1996-01-01 00:00:00' " +
                     "../FLOPPY/TOOLS.7Z ../FLOPPY/SETUP.CAB");
    ASSERT_EQ(made.status, 0) << made.errors;
    for (const char* tz : {kBerlin, "EST5EDT,M4.1.0,M10.5.0"}) {
        SCOPED_TRACE(tz);
        Run r = index(tz);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors,
                  "mkcat: FLOPPY: \\BROKEN.RAR: RAR 5 archive not read (Header CRC error), listed as a plain file\n"
                  "FLOPPY: FLOPPY, 4 files, 0 subdirectories\n");
        load("C:\\OUT.DIR");
        bool berlin = std::string(tz) == kBerlin;
        uint16_t day = berlin ? packeddate(1996, 1, 1) : packeddate(1995, 12, 31),
                 hour = packedtime(berlin ? 1 : 19, 0, 0);
        uint16_t july = packeddate(1996, 7, 8), morning = packedtime(berlin ? 11 : 5, 10, 12);
        int noonhour = berlin ? 14 : 8;
        EXPECT_EQ(files(),
                  line("BROKEN.RAR", day, hour, broken.size(), 0, 0) +
                      line("SETUP.CAB", day, hour, std::filesystem::file_size(path("FLOPPY/SETUP.CAB")), 0, 0) +
                      line("README.TXT", july, packedtime(9, 10, 12), 6, 0x8000, 1) +
                      line("GAP.TXT", packeddate(1994, 3, 27), packedtime(2, 30, 10), 4, 0x8000, 1) +
                      line("SHARE.RAR", day, hour, rar5.size(), 0, 0) +
                      line("READ.ME", packeddate(1995, 6, 15), packedtime(noonhour, 0, 0), 7, 0x8000, 4) +
                      line("GAME.EXE", packeddate(1995, 6, 15), packedtime(noonhour + 1, 0, 0), 4, 0x8000, 4) +
                      line("TOOLS.7Z", day, hour, std::filesystem::file_size(path("FLOPPY/TOOLS.7Z")), 0, 0) +
                      line("README.TXT", july, morning, 6, 0x8000, 7) + line("GAME.EXE", july, morning, 5, 0x8000, 7));
    }
}

// Damaged and encrypted archives, in a folder and in an image, and disk
// images inside a disk: all plain files.
TEST_F(MkcatArchive, DamagedAndEncryptedArchivesAndImagesInsideADiskArePlainFiles) {
    image("DISK.IMG", "-n INNER", 360);
    std::string inner = bytes("DISK.IMG").substr(0, 4096);
    std::filesystem::create_directories(path("FLOPPY"));
    std::string good = zipstored({{"A.TXT", "abc", packeddate(1990, 1, 2), packedtime(3, 4, 6)}}), locked = good;
    hostfile("FLOPPY/GOOD.ZIP", good, "1996-01-01 00:00:00");
    locked[6] |= 1;   // the flag of encryption, in the local and the central header
    locked[locked.find("PK\1\2") + 8] |= 1;
    std::string lzh = lzh2member("", "A.TXT", "abc", 0) + lzhend(), badcrc = lzh;
    badcrc[badcrc.find("A.TXT")] = 'B';
    std::string badlocal = good;
    badlocal[0] = 'X';
    const std::pair<const char*, std::string> files[] = {
        {"ENC.ZIP", locked},
        {"CUT.ZIP", good.substr(0, good.size() - 10)},
        {"EMPTY.ZIP", ""},
        {"CRC.LZH", badcrc},
        {"CUT.LZH", lzh.substr(0, lzh.size() - 3)},
        {"LOCAL.ZIP", badlocal},
        {"DISK.IMG", inner},
        {"CD.ISO", ""},
        {"FLOPPY.IMD", "IMD 1.18: 01/01/1990 00:00:00\x1a"},
    };
    for (const auto& [name, data] : files) {
        hostfile(std::string("FLOPPY/") + name, data, "1996-01-01 00:00:00");
        copyin("DISK.IMG", data, "1996-01-01 00:00:00", std::string("/") + name);
    }
    copyin("DISK.IMG", good, "1996-01-01 00:00:00", "/GOOD.ZIP");
    Run r = mkcat("index OUT.DIR FLOPPY DISK.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto warned = [](const std::string& source, const std::vector<std::string>& names) {
        // What was read before the damage stays listed.
        const std::pair<const char*, const char*> why[] = {
            {"CRC.LZH", "damaged archive (LHa header CRC error), listed as a plain file"},
            {"CUT.LZH",
             "damaged archive (Truncated input file (needed 3 bytes, only 1 available)), the 1 member before the "
             "damage listed"},
            {"CUT.ZIP", "no central directory, 1 member listed from the local headers"},
            {"EMPTY.ZIP", "damaged archive (Unrecognized archive format), listed as a plain file"},
            {"ENC.ZIP", "encrypted archive, listed as a plain file"},
            {"LOCAL.ZIP", "damaged archive (Damaged Zip archive), listed as a plain file"},
        };
        std::string out;
        for (const std::string& name : names) {
            for (const auto& [file, text] : why) {
                if (name == file) out += "mkcat: " + source + ": \\" + name + ": " + text + "\n";
            }
        }
        return out;
    };
    // The folder in sorted order, the image in the order of its entries.
    EXPECT_EQ(withoutdisksize(r.errors),
              warned("FLOPPY", {"CRC.LZH", "CUT.LZH", "CUT.ZIP", "EMPTY.ZIP", "ENC.ZIP", "LOCAL.ZIP"}) +
                  "FLOPPY: FLOPPY, 10 files, 0 subdirectories\n" +
                  warned("DISK.IMG", {"ENC.ZIP", "CUT.ZIP", "EMPTY.ZIP", "CRC.LZH", "CUT.LZH", "LOCAL.ZIP"}) +
                  "DISK.IMG: INNER, 10 files, 0 subdirectories\n");
    load("C:\\OUT.DIR");
    EXPECT_EQ(catalogue.nf, 26);   // A.TXT of GOOD.ZIP, CUT.ZIP and CUT.LZH twice, and the files
    EXPECT_EQ(members(),
              "CUT.LZH: A.TXT\nCUT.ZIP: A.TXT\nGOOD.ZIP: A.TXT\nCUT.ZIP: A.TXT\nCUT.LZH: A.TXT\nGOOD.ZIP: A.TXT\n");
}

// An LZH whose third header is damaged lists the two before it; a ZIP
// written as a stream and cut in its central directory lists what its
// local headers give, with the sizes its data gives and the DOS fields as
// stored, in every zone; one cut right before its central directory loses
// its last member too (the library looks 24 bytes past the member's data).
TEST_F(MkcatArchive, DamagedArchivesKeepTheMembersReadBeforeTheDamage) {
    std::string third = lzh0member("THREE.TXT", "3", packeddate(1991, 1, 1), 0);
    third[1] ^= 1;   // its header sum
    std::string lzh = lzh0member("ONE.TXT", "1", packeddate(1991, 1, 1), 0) +
                      lzh0member("TWO.TXT", "22", packeddate(1994, 3, 27), packedtime(2, 30, 10)) + third + lzhend();
    hostfile("FLOPPY/BROKEN.LZH", lzh, "1996-01-01 00:00:00");
    zip("FLOPPY/STREAM.ZIP",
        "[(I('GAP.TXT', (1994, 3, 27, 2, 30, 10)), b'x' * 1000), (I('SUB/B.TXT', (1990, 1, 2, 3, 4, 6)), b'b')]");
    std::string whole = bytes("FLOPPY/STREAM.ZIP");
    size_t central = whole.find("PK\1\2");
    hostfile("FLOPPY/STREAM.ZIP", whole.substr(0, central + 30), "1996-01-01 00:00:00");
    hostfile("FLOPPY/SHORT.ZIP", whole.substr(0, central), "1996-01-01 00:00:00");
    for (const char* tz : {kBerlin, "EST5EDT,M4.1.0,M10.5.0"}) {
        SCOPED_TRACE(tz);
        Run r = index(tz);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.errors,
                  "mkcat: FLOPPY: \\BROKEN.LZH: damaged archive (LHa header sum error), the 2 members before the "
                  "damage listed\n"
                  "mkcat: FLOPPY: \\SHORT.ZIP: no central directory, 1 member listed from the local headers (then "
                  "damaged archive (Truncated ZIP end-of-file record))\n"
                  "mkcat: FLOPPY: \\STREAM.ZIP: no central directory, 2 members listed from the local headers\n"
                  "FLOPPY: FLOPPY, 3 files, 0 subdirectories\n");
        load("C:\\OUT.DIR");
        std::string gap = line("GAP.TXT", packeddate(1994, 3, 27), packedtime(2, 30, 10), 1000, 0x8000, 3);
        uint16_t day = std::string(tz) == kBerlin ? packeddate(1996, 1, 1) : packeddate(1995, 12, 31);
        uint16_t hour = packedtime(std::string(tz) == kBerlin ? 1 : 19, 0, 0);
        EXPECT_EQ(files(), line("BROKEN.LZH", day, hour, lzh.size(), 0, 0) +
                               line("ONE.TXT", packeddate(1991, 1, 1), 0, 1, 0x8000, 0) +
                               line("TWO.TXT", packeddate(1994, 3, 27), packedtime(2, 30, 10), 2, 0x8000, 0) +
                               line("SHORT.ZIP", day, hour, central, 0, 0) + gap +
                               line("STREAM.ZIP", day, hour, central + 30, 0, 0) +
                               line("GAP.TXT", packeddate(1994, 3, 27), packedtime(2, 30, 10), 1000, 0x8000, 5) +
                               line("B.TXT", packeddate(1990, 1, 2), packedtime(3, 4, 6), 1, 0x8000, 5));
    }
}

}   // namespace
