// Volume listing tests: a catalogue of five disks, the listing run through
// its dialog, and the expected reports kept as files beside the tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "reports/vollist.h"
#include "testsupport/catfixture.h"
#include "testsupport/sourcetree.h"
#include "testsupport/tempdrive.h"

// Some disks with a comment, some with a category, some with both, one with
// none; equal free space and equal dates to show the ties go by name.
inline const char kFiveDisks[] = R"(
disk WORK total=362496 free=10240 date=1988-06-05 boot=Y files=12 dirs=2
diskcomment "Daily work disk" category=Business
file WS.COM 21376 1987-05-12 10:20
disk GAMES total=362496 free=123904 date=1988-02-14 boot=N files=31 dirs=1
diskcomment category=Games
disk ARCHIVE total=1213952 free=0 date=1987-11-30 boot=N files=6 dirs=1
file PKARC.COM 10240 1987-11-30
disk UTILS total=362496 free=123904 date=1988-06-05 boot=Y files=27 dirs=0
diskcomment "Norton Utilities 4.0, PC Tools Deluxe 4.2 and the public domain disk tools" category="Disk tools"
disk BACKUP1 total=730112 free=5120 date=1988-09-09 boot=N files=140 dirs=5
diskcomment "Backup of drive C, first set" category="Weekly backups, kept in the fire safe"
)";

class VolListTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        setenv("TALBRICK_DRIVES", ("C=" + dir + ";F=/dev").c_str(), 1);
        dos_resetdrives();
        setenv("TALBRICK_PRN", path("PRINTER.OUT").c_str(), 1);
        dos_setbreak([] { breakflag = 1; });
        stamp = Stamp{1988, 6, 7, 9, 5};
        conf.prlines = 60;
        conf.prwidth = 80;
        conf.scrlines = 25;
        loadcat(kFiveDisks);
    }

    // Loads the described catalogue as C:\VOLUMES.DIR.
    void loadcat(const std::string& description) {
        mkcat("VOLUMES.DIR", description);
        load("C:\\VOLUMES.DIR");
        ASSERT_EQ(catalogue.loaded, 1);
    }

    // Runs the listing with the keys typed; no key may be left over.
    // Returns what the console showed.
    std::string list(const std::string& keys, int quick = 0) {
        console();
        type(keys + "#");
        vollist(quick);
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        EXPECT_EQ(target.outfp, dos_stdout());
        return console();
    }

    // An expected report, as the text stream writes it (lines end in CR LF).
    static std::string golden(const std::string& name) {
        std::string text = read_host_file(sourcefile("src/reports/testdata/vollist/" + name));
        EXPECT_FALSE(text.empty()) << name;
        std::string crlf;
        for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return crlf;
    }
};
