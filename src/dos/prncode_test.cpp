/*
 * Writes one fixed report through the DOS file calls and compares the host bytes, for the printer
 * under several character codes and for a disk file. The environment is set before each open,
 * since prncode_stream reads the code then.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dos/files.h"
#include "dos/prncode.h"
#include "testsupport/tempdrive.h"

namespace {

class PrinterCode : public ::testing::Test {
  protected:
    TempDrive drive;

    // A cover's top line, a control string and a side line, written to
    // the DOS file `name` as the reports write them; the close's result.
    static int report(const char* name) {
        FILE* out = dos_fopen(name, "w");
        // -2 keeps a failed open apart from EOF, which a failing close returns.
        if (out == nullptr) return -2;
        std::fputs("\xc9\xcd\xbb CAF\x82\n\f", out);
        // 0xc9 also starts the text line, so under UTF-8 one report shows it both converted and
        // untouched.
        const uint8_t control[] = {0x1b, 0x80, 0xc9, '\n'};
        dos_putcontrol(out, control, sizeof control);
        std::fputs("\xba\n", out);
        return dos_fclose(out);
    }
};

TEST_F(PrinterCode, Utf8PrinterGetsBoxCharactersAndControlStringsAsTheyStand) {
    std::string out = (drive.root / "printer.out").string();
    setenv("TALBRICK_PRN", out.c_str(), 1);
    const std::pair<const char*, std::string> codes[] = {
        {"utf-8", "╔═╗ CAFé\r\n\f\x1b\x80\xc9\r\n║\r\n"},
        {"UTF8", "╔═╗ CAFé\r\n\f\x1b\x80\xc9\r\n║\r\n"},
        {"cp437", "\xc9\xcd\xbb CAF\x82\r\n\f\x1b\x80\xc9\r\n\xba\r\n"},
        {"", "\xc9\xcd\xbb CAF\x82\r\n\f\x1b\x80\xc9\r\n\xba\r\n"},
    };
    for (const auto& [code, printed] : codes) {
        SCOPED_TRACE(code);
        // Output left from the previous code must not pass for this one's.
        std::filesystem::remove(out);
        setenv("TALBRICK_PRNCODE", code, 1);
        EXPECT_EQ(report("PRN"), 0);
        EXPECT_EQ(read_host_file(out), printed);
    }
}

TEST_F(PrinterCode, DiskFilesAreNeverConvertedAndAFailedPrinterCommandStillShows) {
    setenv("TALBRICK_PRNCODE", "utf-8", 1);
    EXPECT_EQ(report("C:\\REPORT.TXT"), 0);
    EXPECT_EQ(read_host_file(drive.root / "REPORT.TXT"), "\xc9\xcd\xbb CAF\x82\r\n\f\x1b\x80\xc9\r\n\xba\r\n");

    // cat drains the input first, so exit status 3 is what makes the close fail, here through the
    // converting stream.
    setenv("TALBRICK_PRN", "|cat >/dev/null; exit 3", 1);
    EXPECT_EQ(report("PRN"), EOF);
}

}   // namespace
