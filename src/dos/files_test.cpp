/*
 * Checks how DOS names become host paths, how drives are mapped, what text and binary streams do
 * to line ends, and when a temporary file takes the place of the old one. The tests put files
 * straight into a fresh host directory, call the dos_ functions with DOS names, and compare the
 * result with the host side. They share process-wide state: the TALBRICK_DRIVES variable, the
 * drive map built from it and the working directory. A test that changes the variable calls
 * dos_resetdrives before it uses a name again.
 */
#include "dos/files.h"
#include "dos/drives.h"
#include "dos/resolve.h"
#include "dos/tempfile.h"
#include "testsupport/tempdrive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the file is written and closed by the time this returns. An
// existing file is replaced.
void spit(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A temporary directory mapped as drive C.
class DriveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/dosfilesXXXXXX";
        root = mkdtemp(tmpl);
        setenv("TALBRICK_DRIVES", ("C=" + root.string()).c_str(), 1);
        dos_resetdrives();
    }
    void TearDown() override { fs::remove_all(root); }
    std::string host(const char* name) { return dos_hostpath(name); }
    std::string at(const char* rel) { return (root / rel).string(); }
    fs::path root;
};

TEST_F(DriveTest, NamesFindHostEntriesAsDosWould) {
    spit(root / "home/me/catalogues/disks.dir", "x");
    // These two names differ only in case, so the host file system must tell case apart. README
    // sorts first because 'E' comes before 'e' in byte order, which is why "readme" finds it.
    spit(root / "case/README", "");
    spit(root / "case/Readme", "");
    // Both names cut to LONGNAME.TXT. Asking for LONGNAME.TXT matches the second without regard to
    // case, before any cutting; LONGNAMEX.TXT matches neither, is cut itself, and takes the first
    // in sorted order.
    spit(root / "order/LONGNAMES.TXT", "");
    spit(root / "order/longname.txt", "");
    spit(root / "data/disks.2023.dir", "");
    // As a folder on the way this answers to CATALOGU, its first 8 letters. As the last part of a
    // name it does not, so C:\CATALOGU comes back as given.
    spit(root / "catalogues.old/marvolan.cnf", "");
    struct Case {
        const char* name;
        const char* want;
    } cases[] = {
        // 8.3 cut names find the long lower-case entries
        {"C:\\HOME\\ME\\CATALOGU\\DISKS.DIR", "home/me/catalogues/disks.dir"},
        {"/HOME/ME/CATALOGU/DISKS.DIR", "home/me/catalogues/disks.dir"},
        {"C:\\HOME\\ME\\CATALOGUES\\DISKS.DIR", "home/me/catalogues/disks.dir"},
        {"c:/home/me/catalogues/disks.dir", "home/me/catalogues/disks.dir"},
        {"\\HOME\\ME/CATALOGUES\\disks.DIR", "home/me/catalogues/disks.dir"},
        // exact wins, then case-insensitive (first sorted), then 8.3
        {"C:\\CASE\\Readme", "case/Readme"},
        {"C:\\CASE\\readme", "case/README"},
        {"C:\\ORDER\\LONGNAME.TXT", "order/longname.txt"},
        {"C:\\ORDER\\LONGNAMEX.TXT", "order/LONGNAMES.TXT"},
        // cut as the name routines cut: at the first dot; a directory to 8
        {"C:\\DATA\\DISKS.202", "data/disks.2023.dir"},
        {"C:\\CATALOGU\\MARVOLAN.CNF", "catalogues.old/marvolan.cnf"},
        {"C:\\CATALOGU", "CATALOGU"},
        // new names as given; never above the root
        {"C:\\HOME\\NEW.TXT", "home/NEW.TXT"},
        {"C:\\HOME\\ME\\..\\..\\..\\X", "X"},
        {"C:.\\HOME\\.\\ME", "home/me"},
    };
    for (const Case& c : cases) EXPECT_EQ(host(c.name), at(c.want)) << c.name;
}

TEST_F(DriveTest, ShortFormPicksFirstSortedEntry) {
    // Both cut to CATALOGU; "catalogue2" sorts before "catalogues".
    spit(root / "catalogues/a", "");
    EXPECT_EQ(host("C:\\CATALOGU"), at("catalogues"));
    // '2' sorts before 's', so the same DOS name now means another folder. The new entry counts at
    // once, without dos_resetdrives.
    spit(root / "catalogue2/a", "");
    EXPECT_EQ(host("C:\\CATALOGU"), at("catalogue2"));
}

TEST_F(DriveTest, RelativeNamesStartAtTheWorkingDirectoryOnTheDrive) {
    spit(root / "home/me/catalogues/disks.dir", "x");
    // The working directory belongs to the whole process. It is put back at the end, before
    // TearDown removes the directory the test stands in; the checks are EXPECT, so a failed one
    // still gets there.
    fs::path saved = fs::current_path();
    // Working directory off the drive: the drive's root.
    fs::current_path("/");
    EXPECT_EQ(host("HOME\\ME"), at("home/me"));
    EXPECT_EQ(host("C:HOME"), at("home"));
    fs::current_path(root / "home");
    EXPECT_EQ(host("ME\\CATALOGU\\DISKS.DIR"), at("home/me/catalogues/disks.dir"));
    EXPECT_EQ(host("..\\HOME"), at("home"));
    EXPECT_EQ(host("\\HOME"), at("home"));
    fs::current_path(saved);
}

TEST_F(DriveTest, DriveMapAndCurrentDrive) {
    // Drives count from 0 for A, so C is 2.
    EXPECT_EQ(dos_getdrive(), 2);
    EXPECT_EQ(host("A:\\X"), "");
    char sector[1024];
    EXPECT_EQ(dos_absread(2, 1, 1, sector), 0u);
    EXPECT_EQ(dos_absread(0, 1, 1, sector), 0x8002u);
    EXPECT_EQ(dos_absread(-1, 1, 1, sector), 0x8002u);

    // A lower-case letter, an entry without '=' and a trailing slash on the path: the good entries
    // still count, and C:\X gets no double slash.
    std::string map = "a=" + at("floppy") + ";junk;C=" + root.string() + "/";
    setenv("TALBRICK_DRIVES", map.c_str(), 1);
    dos_resetdrives();
    EXPECT_EQ(host("A:\\X"), at("floppy/X"));
    EXPECT_EQ(host("C:\\X"), at("X"));
    EXPECT_EQ(dos_absread(0, 1, 1, sector), 0x8002u);   // no disk in it yet
    // A mapped drive whose folder is missing still resolves names but reads as 0x8002. Creating
    // the folder is enough to make it readable, with no new reset.
    fs::create_directory(root / "floppy");
    EXPECT_EQ(dos_absread(0, 1, 1, sector), 0u);

    // Without the variable, C is the host's root and D does not exist.
    unsetenv("TALBRICK_DRIVES");
    dos_resetdrives();
    EXPECT_EQ(host("C:\\"), "/");
    EXPECT_EQ(host("D:\\"), "");
}

TEST_F(DriveTest, DriveMapTakesBlanksAroundItsPartsAndNamesAMalformedEntry) {
    struct Case {
        std::string map;
        std::string fault;
    };
    const std::string c = root.string(), a = at("floppy");
    // Blanks, tabs and empty entries between semicolons are no fault. A colon for '=', two
    // letters, an empty path or a digit is, and the entry is reported without the blanks around
    // it. Drives A and C must work in every case, whatever stands between them.
    const Case cases[] = {
        {"A=" + a + " ; C=" + c, ""},          {" A = " + a + "\t;C=" + c + " ;", ""},
        {"A=" + a + ";;C=" + c, ""},           {"A=" + a + ";C:" + c + ";C=" + c, "C:" + c},
        {"A=" + a + "; XY=/ ;C=" + c, "XY=/"}, {"A=" + a + ";B=;C=" + c, "B="},
        {"A=" + a + ";1=/;C=" + c, "1=/"},
    };
    for (const Case& t : cases) {
        setenv("TALBRICK_DRIVES", t.map.c_str(), 1);
        dos_resetdrives();
        EXPECT_EQ(dos_drivemap_fault(), t.fault) << t.map;
        EXPECT_EQ(host("A:\\X"), a + "/X") << t.map;
        EXPECT_EQ(host("C:\\X"), at("X")) << t.map;
    }
}

TEST_F(DriveTest, TextStreamsWriteCrLfAndReadItBack) {
    FILE* out = dos_fopen("C:\\TEXT.TXT", "w");
    ASSERT_NE(out, nullptr);
    std::fputs("one\ntwo\n\nend", out);
    ASSERT_EQ(dos_fclose(out), 0);
    EXPECT_EQ(read_host_file(root / "TEXT.TXT"), "one\r\ntwo\r\n\r\nend");

    // Only a CR directly before LF goes: CR CR LF keeps its first CR, and a lone CR in the middle
    // or at the very end stays.
    spit(root / "in.txt", "a\r\nb\rc\r\r\nd\n\r");
    FILE* in = dos_fopen("C:\\IN.TXT", "r");
    ASSERT_NE(in, nullptr);
    std::string got;
    for (int c; (c = std::fgetc(in)) != EOF;) got.push_back(static_cast<char>(c));
    EXPECT_EQ(got, "a\nb\rc\r\nd\n\r");
    EXPECT_FALSE(std::ferror(in));
    dos_fclose(in);

    FILE* bin = dos_fopen("C:\\BIN.DAT", "wb");
    ASSERT_NE(bin, nullptr);
    std::fputs("x\ny\r\n", bin);
    dos_fclose(bin);
    EXPECT_EQ(read_host_file(root / "BIN.DAT"), "x\ny\r\n");
    bin = dos_fopen("C:\\bin.dat", "rb");
    ASSERT_NE(bin, nullptr);
    // Zeroed and longer than the 5 bytes in the file, so that what is read ends as a C string.
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof buf, bin), 5u);
    EXPECT_STREQ(buf, "x\ny\r\n");
    dos_fclose(bin);
}

// Line ends at every place in the stream's runs of bytes, LF after LF,
// lines longer than a run, and more than one block of the stream.
TEST_F(DriveTest, TextStreamsPutACrBeforeEveryLfWhereverItFalls) {
    std::string text, expected;
    // Lengths run from 0 to 40, every 97th line is 300 bytes of 0x0b, one above LF, and every 7th
    // line is followed by two empty ones, which puts three LFs in a row.
    for (size_t line = 0; text.size() < 2'500'000; ++line) {
        std::string body(line % 41, static_cast<char>('A' + line % 26));
        if (line % 97 == 0) body.assign(300, '\x0b');   // a long one, of bytes beside LF
        text += body + "\n";
        expected += body + "\r\n";
        if (line % 7 == 0) {
            text += "\n\n";
            expected += "\r\n\r\n";
        }
    }
    FILE* out = dos_fopen("C:\\LINES.TXT", "w");
    ASSERT_NE(out, nullptr);
    // Writes pieces of 1, 8, 57, 400, 2801 bytes and so on, never above 5003, so that the cuts
    // fall at changing places in the lines. The step adds the old piece to the position before
    // working out the next.
    for (size_t at = 0, piece = 1; at < text.size(); at += piece, piece = piece * 7 % 5003 + 1) {
        size_t n = std::min(piece, text.size() - at);
        ASSERT_EQ(std::fwrite(text.data() + at, 1, n, out), n);
    }
    ASSERT_EQ(dos_fclose(out), 0);
    // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of text.
    EXPECT_TRUE(read_host_file(root / "LINES.TXT") == expected);
}

TEST_F(DriveTest, TextStreamShowsWriteErrorsAndClearsThem) {
    // F:\FULL is Linux's /dev/full, which opens for writing but fails every write with "no space".
    // The text waits in the buffer, so the error appears only at the flush.
    setenv("TALBRICK_DRIVES", "F=/dev", 1);
    dos_resetdrives();
    FILE* out = dos_fopen("F:\\FULL", "w");
    ASSERT_NE(out, nullptr);
    std::fputs("line\n", out);
    EXPECT_NE(std::fflush(out), 0);
    EXPECT_TRUE(std::ferror(out));
    std::clearerr(out);
    EXPECT_FALSE(std::ferror(out));
    // clearerr resets the stream's flag, but the close still reports the write that failed
    // earlier.
    EXPECT_EQ(dos_fclose(out), EOF);
}

TEST_F(DriveTest, OpenFailures) {
    fs::create_directory(root / "dir");
    EXPECT_EQ(dos_fopen("C:\\DIR", "r"), nullptr);
    EXPECT_EQ(dos_fopen("C:\\DIR", "w"), nullptr);
    EXPECT_EQ(dos_fopen("C:\\NONE.TXT", "r"), nullptr);
    EXPECT_EQ(dos_fopen("A:\\X.TXT", "w"), nullptr);
    EXPECT_EQ(dos_fopen("C:\\X.TXT", "r+"), nullptr);   // text streams take no update
    EXPECT_EQ(dos_fopen("PRN", "r"), nullptr);
}

TEST_F(DriveTest, TempFileReplacesOnlyWhenCommitted) {
    spit(root / "marvolan.cnf", "old");
    // An unusual mode, so that the check after the commit shows the new file took it over from the
    // old one.
    chmod((root / "marvolan.cnf").c_str(), 0640);
    DosTempFile t;
    ASSERT_EQ(dos_tempcreate("C:\\MARVOLAN.CNF", &t), 0);
    std::fputs("new", t.fp);
    dos_tempdiscard(&t);
    EXPECT_EQ(read_host_file(root / "marvolan.cnf"), "old");
    // One entry in the directory means that the temporary file is gone as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);

    ASSERT_EQ(dos_tempcreate("C:\\MARVOLAN.CNF", &t), 0);
    std::fputs("new", t.fp);
    ASSERT_EQ(dos_tempcommit(&t), 0);
    EXPECT_EQ(read_host_file(root / "marvolan.cnf"), "new");
    EXPECT_EQ(fs::status(root / "marvolan.cnf").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);

    // A folder that is a plain file takes no temporary file, not even for root.
    spit(root / "plain", "");
    EXPECT_NE(dos_tempcreate("C:\\PLAIN\\X.CNF", &t), 0);
    EXPECT_NE(dos_tempcreate("A:\\X.CNF", &t), 0);
}

}   // namespace
