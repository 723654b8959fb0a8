/*
 * Runs the built mkcat program as a child process and compares what it leaves behind. The helper
 * mkcat feeds a description through a pipe and returns the exit status with either the database
 * bytes or the error text. The tests then check the layout byte by byte, the sizes of a format 1
 * file and of a cut one, and the exact message for each faulty description.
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

Result mkcat(const std::string& description) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/talbrick-mkcat-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string out = dir + "/OUT.DIR", err = dir + "/err";
    FILE* pipe = popen((std::string("'") + MKCAT_PATH + "' - " + out + " 2>" + err).c_str(), "w");
    std::fwrite(description.data(), 1, description.size(), pipe);
    // pclose closes the program's input and waits for it to end, so it must come before the
    // results are read.
    int status = WEXITSTATUS(pclose(pipe));
    std::ifstream in(status == 0 ? out : err, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove_all(dir);
    return {status, bytes.str()};
}

// Builds the string from numbers because a zero byte would end an ordinary literal early.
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
    // The counts are low byte first: 1 disk, 2 directories with the root, and 4 file records,
    // which include the disk comment and the member. The disk's own count below is 2, for WS.COM
    // and TOOLS.ARC.
    std::string expected = "MARVOLAN\n2.00\n" + b({1, 0, 2, 0, 4, 0}) +
                           "WORK       " + b({4, 3, 2, 1, 5, 0, 0, 0, 2, 0, 1, 0, 0xc5, 0x10}) + "Y" +
                           b({0, 0}) + "\\\n" + b({7, 0}) + "\\ARC\n" +
                           // disk comment: empty name, date 0, disk 0, dir 0
                           std::string(25, '\0') + "*Daily \"work\"A\n*Business\n" +
                           "WS" + std::string(7, '\0') + "COM" + b({0, 0xac, 0x0e, 0x8f, 0x52}) +
                           b({0x80, 0x53, 0, 0, 0, 0, 0, 0}) + "  " +
                           "TOOLS" + std::string(4, '\0') + "ARC" + b({0, 0x41, 0x10, 0, 0, 0x10, 0, 0, 0, 0, 0, 1, 0}) +
                           "! " +
                           "LONGNAME" + "S" + "TXT" + b({0, 0x21, 0, 0x34, 0x12, 2, 0, 0, 0, 0, 0x80, 2, 0}) +
                           "*Hi\n" + b({0xff});
    EXPECT_EQ(r.output, expected);
}

TEST(Mkcat, FormatOneLeavesOutCategoriesAndTruncateCutsInsideAnEntry) {
    Result one = mkcat("format 1\ndisk A\nfile X.COM 1 1988-01-01 category=Games\n");
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(one.output.substr(0, 14), "MARVOLAN\n1.00\n");
    EXPECT_EQ(one.output.back(), ' ');   // the comment byte ends the file
    // Header, counts, disk, root number and root name, then 25 fixed bytes for the file and its
    // comment byte.
    EXPECT_EQ(one.output.size(), 14u + 6 + 26 + 2 + 2 + 25 + 1);

    Result cut = mkcat("disk A\nfile X.COM 1 1988-01-01\nfile Y.COM 1 1988-01-01\ntruncate file 1 3\n");
    ASSERT_EQ(cut.status, 0);
    // The first file takes 25 bytes and two marks; the second is cut after 3.
    EXPECT_EQ(cut.output.size(), 14u + 6 + 26 + 4 + 27 + 3);
    EXPECT_EQ(cut.output.substr(cut.output.size() - 3), b({'Y', 0, 0}));
}

TEST(Mkcat, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"disk A\nbogus 1\n", "mkcat: line 2: unknown line: bogus\n"},
        {"file X.COM 1 1988-01-01\n", "mkcat: line 1: no disk line before this entry\n"},
        {"disk A\nfile X.COM 1 1988-13-01\n", "mkcat: line 2: bad date: 1988-13-01\n"},
        {"disk A\nmember X.COM 1 1988-01-01\n", "mkcat: line 2: member without an arc line before it\n"},
        {"disk A colour=red\n", "mkcat: line 1: unknown key: colour\n"},
        {"disk \"A\n", "mkcat: line 1: unterminated quote\n"},
    };
    for (const auto& [description, error] : cases) {
        SCOPED_TRACE(description);
        Result r = mkcat(description);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.output, error);
    }
}

}  // namespace
