#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dos/files.h"
#include "testsupport/tempdrive.h"

namespace fs = std::filesystem;

namespace {

class PrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/prnXXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Sends the text to PRN in text mode; the result of closing it.
    static int print(const char* text) {
        FILE* prn = dos_fopen("PRN", "w");
        if (prn == nullptr) return -2;
        std::fputs(text, prn);
        return dos_fclose(prn);
    }
    fs::path dir;
};

TEST_F(PrinterTest, PathReceivesEachReportWithCrLf) {
    std::string out = (dir / "printer.out").string();
    setenv("TALBRICK_PRN", out.c_str(), 1);
    EXPECT_EQ(print("first\npage\n"), 0);
    EXPECT_EQ(print("second\n"), 0);
    EXPECT_EQ(read_host_file(out), "first\r\npage\r\nsecond\r\n");
}

TEST_F(PrinterTest, CommandReceivesTheReportOnItsInput) {
    std::string cmd = "|cat >" + (dir / "piped.out").string();
    setenv("TALBRICK_PRN", cmd.c_str(), 1);
    EXPECT_EQ(print("a line\nanother\n"), 0);
    EXPECT_EQ(read_host_file(dir / "piped.out"), "a line\r\nanother\r\n");

    // Binary mode passes the bytes as they are.
    FILE* prn = dos_fopen("prn", "wb");
    ASSERT_NE(prn, nullptr);
    std::fputs("raw\n", prn);
    EXPECT_EQ(dos_fclose(prn), 0);
    EXPECT_EQ(read_host_file(dir / "piped.out"), "raw\n");
}

TEST_F(PrinterTest, FailingCommandIsAFailedClose) {
    setenv("TALBRICK_PRN", "|cat >/dev/null; exit 3", 1);
    EXPECT_EQ(print("x\n"), EOF);
    // A reader that is gone leaves the program running; the close fails.
    setenv("TALBRICK_PRN", "|exec true", 1);
    FILE* prn = dos_fopen("PRN", "w");
    ASSERT_NE(prn, nullptr);
    std::string block(1 << 16, 'x');
    for (int i = 0; i < 16 && !std::ferror(prn); ++i) std::fputs(block.c_str(), prn);
    EXPECT_TRUE(std::ferror(prn));
    EXPECT_EQ(dos_fclose(prn), EOF);
}

TEST_F(PrinterTest, UnsetUsesLprOnThePathElseThereIsNoPrinter) {
    setenv("PATH", dir.c_str(), 1);
    EXPECT_EQ(dos_fopen("PRN", "w"), nullptr);
    std::string lpr = (dir / "lpr").string();
    std::ofstream(lpr) << "#!/bin/sh\n/bin/cat >" << (dir / "lpr.out").string() << "\n";
    fs::permissions(lpr, fs::perms::owner_all);
    setenv("TALBRICK_PRN", "", 1);
    EXPECT_EQ(print("via lpr\n"), 0);
    EXPECT_EQ(read_host_file(dir / "lpr.out"), "via lpr\r\n");
}

}  // namespace
