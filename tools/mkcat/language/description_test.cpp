/*
 * Runs the built mkcat program as a child process and judges it from outside, by its exit status
 * and by the file or message it leaves behind. Every test hands description text to mkcat(), which
 * gives back a Result to compare. One pair of tests checks database bytes and sizes worked out by
 * hand, one expects status 1 with the exact message and line number of a fault, and the last feeds
 * descriptions that sit just inside the limits, or ask for damage, and expects status 0. The build
 * has to define MKCAT_PATH as the path of the program.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs mkcat on a description; the database bytes, or the error text.
struct Result {
    int status;
    std::string output;
};

// The description goes in through a pipe, for which "-" stands on the command line. The database
// and the error text go to two files in a fresh directory, so that runs do not mix, and the exit
// status decides which of them is read back.
Result mkcat(const std::string& description) {
    // mkdtemp() writes the name it picks over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/talbrick-mkcat-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string out = dir + "/OUT.DIR", err = dir + "/err";
    FILE* pipe = popen((std::string("'") + MKCAT_PATH + "' - " + out + " 2>" + err).c_str(), "w");
    std::fwrite(description.data(), 1, description.size(), pipe);
    // pclose() waits for the program to end; reading either file before that could find it
    // incomplete. WEXITSTATUS takes the exit code out of the wait status.
    int status = WEXITSTATUS(pclose(pipe));
    std::ifstream in(status == 0 ? out : err, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove_all(dir);
    return {status, bytes.str()};
}

// Builds a string from byte values, so that it can hold NULs, at which a plain literal would end
// when converted to a string.
std::string b(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(Mkcat, WritesTheDatabaseLayoutByteForByte) {
    Result r = mkcat(R"(
disk WORK total=0x01020304 free=5 date=1988-06-05 boot=Y   # 2 files, 1 dir
diskcomment "Daily \"work\"\x41" category=Business
file WS.COM 21376 1987-05-12 10:20:30
dir \ARC aux=7
arc TOOLS.ARC 0x10 1988-02-01 cmark=!
member LONGNAMES.TXT 2 1980-01-01 0x1234 comment=Hi kmark=0xFF
)");
    ASSERT_EQ(r.status, 0) << r.output;
    // The counts are 1 disk, 2 subdirectories (root and \ARC) and 4 file entries, while the disk
    // itself counts 2 files: neither the comment record nor the archive member is included.
    // 1987-05-12 packs as 7<<9 | 5<<5 | 12 = 0EACh, stored low byte first. LONGNAMES fills its
    // 9-byte field with no NUL. Its disk field is 8000h and its last number 2, the index of
    // TOOLS.ARC among the file entries.
    std::string expected =
        "MARVOLAN\n2.00\n" + b({1, 0, 2, 0, 4, 0}) + "WORK       " +
        b({4, 3, 2, 1, 5, 0, 0, 0, 2, 0, 1, 0, 0xc5, 0x10}) + "Y" + b({0, 0}) + "\\\n" + b({7, 0}) + "\\ARC\n" +
        // disk comment: empty name, date 0, disk 0, dir 0
        std::string(25, '\0') + "*Daily \"work\"A\n*Business\n" + "WS" + std::string(7, '\0') + "COM" +
        b({0, 0xac, 0x0e, 0x8f, 0x52}) + b({0x80, 0x53, 0, 0, 0, 0, 0, 0}) + "  " + "TOOLS" + std::string(4, '\0') +
        "ARC" + b({0, 0x41, 0x10, 0, 0, 0x10, 0, 0, 0, 0, 0, 1, 0}) + "! " + "LONGNAME" + "S" + "TXT" +
        b({0, 0x21, 0, 0x34, 0x12, 2, 0, 0, 0, 0, 0x80, 2, 0}) + "*Hi\n" + b({0xff});
    EXPECT_EQ(r.output, expected);
}

TEST(Mkcat, FormatOneLeavesOutCategoriesAndTruncateCutsInsideAnEntry) {
    Result one = mkcat("format 1\ndisk A\nfile X.COM 1 1988-01-01 category=Games\n");
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(one.output.substr(0, 14), "MARVOLAN\n1.00\n");
    EXPECT_EQ(one.output.back(), ' ');   // the comment byte ends the file
    EXPECT_EQ(one.output.size(), 14u + 6 + 26 + 2 + 2 + 25 + 1);

    // Entry indexes start at 0, so this keeps all of X.COM (25 fixed bytes and 2 presence bytes)
    // and the first 3 bytes of Y.COM.
    Result cut = mkcat("disk A\nfile X.COM 1 1988-01-01\nfile Y.COM 1 1988-01-01\ntruncate file 1 3\n");
    ASSERT_EQ(cut.status, 0);
    EXPECT_EQ(cut.output.size(), 14u + 6 + 26 + 4 + 27 + 3);
    EXPECT_EQ(cut.output.substr(cut.output.size() - 3), b({'Y', 0, 0}));
}

std::string repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

// A valid entry without its line feed, so that a case can add options to it and any fault comes
// from what was added.
const std::string kFile = "file X.COM 1 1988-01-01";

TEST(Mkcat, FaultsNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"disk A\nbogus 1\n", "line 2: unknown line: bogus"},
        {kFile + "\n", "line 1: no disk line before this entry"},
        {"disk A\nfile X.COM 1 1988-13-01\n", "line 2: bad date: 1988-13-01"},
        {"disk A\nmember X.COM 1 1988-01-01\n", "line 2: member without an arc line before it"},
        {"disk A colour=red\n", "line 1: unknown key: colour"},
        {"disk \"A\n", "line 1: unterminated quote"},
        // What the loader would read otherwise than it was written.
        {repeated("disk A\n", 65535), "line 65535: more than 65534 disks"},
        {"disk A\n" + repeated("dir \\X\n", 65534), "line 65535: more than 65534 subdirectories"},
        {"disk A\n" + repeated(kFile + "\n", 65535), "line 65536: more than 65534 files"},
        {repeated("disk A\n", 32769) + kFile + "\n",
         "line 32770: an entry on disk 32769 (only 32768 disks can hold entries)"},
        {"disk A\n" + kFile + " comment=" + std::string(255, 'c') + "\n", "line 2: comment longer than 254 characters"},
        {"disk A\ndir \\" + std::string(254, 'D') + "\n", "line 2: subdirectory name longer than 254 characters"},
        {"disk A\n" + kFile + " category=\"Two\\nlines\"\n", "line 2: category holds a line feed"},
        {"root \"\\\\\\n\"\n", "line 1: subdirectory name holds a line feed"},
        {"disk A\ndiskcomment \"Caf\\xE9\"\n", "line 2: comment holds a character above 7Fh"},
        {"disk A\ndircomment \"cut\\x00here\"\n", "line 2: comment holds a NUL"},
        {"disk VOLUMENAME12\n", "line 1: volume longer than 11 characters: VOLUMENAME12"},
        {"disk A\ndisk \"AB\\x0ACD\"\n", "line 2: volume holds a line feed"},
        {"disk A\nfile X.COM 1 1988-02-31\n", "line 2: bad date: 1988-02-31"},
        {"disk A date=1989-02-29\n", "line 1: bad date: 1989-02-29"},
        {"disk A\ndir \\X Y\n", "line 2: too many values: Y"},
        {"disk A B\n", "line 1: too many values: B"},
        {"format 2 3\n", "line 1: too many values: 3"},
        {"format 2 x=1\n", "line 1: unknown key: x"},
        {"signature MARVOLAN X\n", "line 1: too many values: X"},
        {"signature MARVOLANS\n", "line 1: signature longer than 8 characters"},
        {"version 2.00 beta=1\n", "line 1: unknown key: beta"},
        {"version 2.00.01\n", "line 1: version longer than 6 characters"},
        {"counts 5\n", "line 1: too many values: 5"},
        {"disk A\ntruncate at 5 6\n", "line 2: too many values: 6"},
        {"disk \"\\xZZ\"\n", "line 1: bad escape: \\xZZ"},
        {"disk \"\\q\"\n", "line 1: bad escape: \\q"},
        {"disk A\nfile .COM 1 1988-01-01\n", "line 2: empty file name (the entry would read as a comment record)"},
        {"version 1.00\ndisk A\n", "line 1: version 1.00 reads as format 1, not format 2"},
        {"format 1\nversion 2.00\n", "line 2: version 2.00 reads as format 2, not format 1"},
        {"disk A\ntruncate at 51\n", "line 2: truncate: beyond the end of the file (50 bytes)"},
        {"disk A\ntruncate file 0\n", "line 2: truncate: no file entry 0"},
        {"disk A\ntruncate at 5\ntruncate at 6\n", "line 3: truncate given twice"},
    };
    for (const auto& [description, error] : cases) {
        // Some descriptions run to tens of thousands of lines; the start is enough to tell the
        // cases apart.
        SCOPED_TRACE(description.substr(0, 80));
        Result r = mkcat(description);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.output, "mkcat: " + error + "\n");
    }
}

// Counterpart of the fault cases: the largest values still accepted, such as 65534 files, 254
// characters of comment, an 11-character volume and a cut at the full 50 bytes. Counts and
// presence bytes of FFh go through because they were asked for by key. The status is checked here,
// not the bytes.
TEST(Mkcat, LimitsThemselvesAndDamageAskedForAreWritten) {
    const std::string cases[] = {
        "disk A\n" + repeated(kFile + "\n", 65534),
        "disk A\n" + kFile + " comment=" + std::string(254, 'c') + "\n",
        "signature MARVOLAM\nversion 2.00.1\nformat 2\ndisk ELEVENCHARS date=1988-02-29\n",
        "format 1\nversion 1\ndisk A\n",
        "counts nv=0xFFFF ns=0xFFFF nf=65535\ndisk A\ndir \\X aux=0xFFFF\n" + kFile + " cmark=0xFF kmark=\" \"\n",
        "disk A\ntruncate at 50\n",
    };
    for (const std::string& description : cases) {
        SCOPED_TRACE(description.substr(0, 80));
        Result r = mkcat(description);
        EXPECT_EQ(r.status, 0) << r.output;
    }
}

}   // namespace
