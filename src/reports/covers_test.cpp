#include "reports/cover.h"

#include "reports/filelist.h"
#include "testsupport/labelsfixture.h"

namespace {

// A disk with a disk comment and one with a subdirectory.
const char kTwoDisks[] = R"(
disk GAMES total=362496 free=40960 date=1988-07-04
diskcomment "Arcade and adventure games"
file ROGUE.EXE 104448 1986-02-11
file TETRIS.COM 48000 1988-01-15
file README.TXT 2200 1988-01-15
disk TOOLS total=362496 free=100000 date=1989-03-02
file LIST.COM 9000 1987-05-12
dir \DOC
file LIST.DOC 20000 1987-05-12
)";

// Profile, all disks, a disk file with headers and margin, one blank line
// at a key change.
const char kToFile[] = "\r\rDC:\\COVERS.PRN\rYY\r";

class Covers : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        conf.prsize = conf.prdate = conf.prcomment = conf.oneline = 1;
        conf.prtime = conf.prsecs = conf.prvol = conf.prdir = conf.prarc = conf.prcategory = 0;
        conf.dupflag = conf.truncate = conf.pagepause = conf.expert = 0;
    }

    // The menu's C with two columns: the profile first, then the covers.
    std::string covers(const std::string& keys) {
        columns = 2;
        return report(keys, [] {
            if (getprinter() == 0) filelist(kCovers);
        });
    }
};

struct GoldenCover {
    const char* golden;
    void (*profile)(ProfileValues&);
    const char* catalogue;
    const char* keys;
    const char* output;
};

TEST_F(Covers, CoverFilesMatchByteForByte) {
    const GoldenCover cases[] = {
        {"covers_two_disks.prn", [](ProfileValues&) {}, kTwoDisks, kToFile, "COVERS.PRN"},
        {"covers_open_side.prn",
         [](ProfileValues& p) {
             p.side = ' ';
             p.top = '=';
             p.ul = p.ur = p.bl = p.br = '+';
         },
         kTwoDisks, kToFile, "COVERS.PRN"},
        // Ready printer at the start and before the second cover.
        {"covers_no_advance.prn", [](ProfileValues& p) { p.advance.assign(1, '0'); }, kTwoDisks, "\r\rP\r  ",
         "PRINTER.OUT"},
        {"covers_overflow.prn", [](ProfileValues& p) { p.clength = 10; },
         "disk BIGDISK total=1213952 free=600000 date=1989-05-05\n"
         "diskcomment \"Big disk\"\n"
         "file FILE1.TXT 100 1989-05-01\nfile FILE2.TXT 200 1989-05-01\n"
         "file FILE3.TXT 300 1989-05-01\nfile FILE4.TXT 400 1989-05-01\n"
         "file FILE5.TXT 500 1989-05-01\nfile FILE6.TXT 600 1989-05-01\n"
         "file FILE7.TXT 700 1989-05-01\nfile FILE8.TXT 800 1989-05-01\n",
         kToFile, "COVERS.PRN"},
        // The second disk's root files share the first disk's cover; its
        // subdirectory comes after the first disk's last file and starts one.
        {"covers_same_volume.prn", [](ProfileValues&) {},
         "disk WORK total=362496 free=100000 date=1988-06-01\n"
         "file AAA.TXT 1000 1988-05-01\nfile CCC.TXT 3000 1988-05-01\n"
         "disk WORK total=730112 free=200000 date=1989-01-01\n"
         "file BBB.TXT 2000 1988-12-01\ndir \\SUB\nfile DDD.TXT 4000 1988-12-01\n",
         kToFile, "COVERS.PRN"},
    };
    for (const GoldenCover& c : cases) {
        SCOPED_TRACE(c.golden);
        ProfileValues p;
        c.profile(p);
        useprofile(p);
        resetprofile();
        usecatalogue(c.catalogue);
        std::remove(path(c.output).c_str());
        covers(c.keys);
        EXPECT_EQ(bytes(c.output), golden(c.golden));
    }
}

// Two disks named alike share a cover: its heading shows the comment of
// the disk it is headed by, though the other disk's comment record sorts
// between that comment and the files.
TEST_F(Covers, SharedCoverShowsTheCommentOfItsDisk) {
    ProfileValues p;
    p.side = ' ', p.cwidth = 50, p.clength = 10;
    useprofile(p);
    usecatalogue(R"(
disk BACKUP total=362496 free=10240 date=1988-06-05
diskcomment "First backup set"
file A1.DAT 9000 1988-01-01
disk BACKUP total=730112 free=20480 date=1988-07-05
diskcomment "Second backup set"
file B1.DAT 8000 1988-01-01
)");
    columns = 1;
    report(kToFile, [] {
        if (getprinter() == 0) filelist(kCovers);
    });
    const std::string rule(46, '\xc4');
    EXPECT_EQ(bytes("COVERS.PRN"), "\x1b\x0f  \xda" + rule +
                                       "\xbf\r\n"
                                       "    BACKUP       362K, 10K free\r\n"
                                       "    6/ 5/88  1 files\r\n"
                                       "    \r\n"
                                       "    First backup set\r\n"
                                       "    \r\n"
                                       "      A1       DAT    9000   1/ 1/88\r\n"
                                       "      B1       DAT    8000   1/ 1/88\r\n"
                                       "    \r\n"
                                       "  \xc0" +
                                       rule + "\xd9\r\n\f\x1b@");
}

// Covers far smaller than one block of the report stream, to a full disk:
// the error shows when the report ends, once.
TEST_F(Covers, AFullDiskGivesTheOutputErrorOnce) {
    setenv("TALBRICK_DRIVES", ("C=" + dir + ";F=/dev").c_str(), 1);
    dos_resetdrives();
    useprofile(ProfileValues{});
    usecatalogue(kTwoDisks);
    std::string shown = covers("\r\rDF:FULL\ryYY\r ");
    expectmessage(shown, "Output error (full disk?)");
    EXPECT_EQ(shown.find("Output error", shown.find("Output error") + 1), std::string::npos);
    EXPECT_EQ(target.outfp, dos_stdout());
}

// Each cover of a disk has its heading, the comment walk included: the
// disk's second comment record has no comment and ends the walk.
TEST_F(Covers, ContinuationCoversRepeatTheHeadingOfTheFirst) {
    ProfileValues p;
    p.cwidth = 52, p.clength = 10;
    useprofile(p);
    std::string description =
        "disk GAMES total=362496 free=40960 date=1988-07-04\n"
        "diskcomment \"Arcade games\"\ndiskcomment category=Games\n";
    for (int i = 0; i < 14; ++i) description += "file GAME" + std::to_string(10 + i) + ".EXE 1000 1988-01-15\n";
    usecatalogue(description);
    covers(kToFile);
    auto row = [](const std::string& text) {
        return "  \xb3 " + text + std::string(47 - text.size(), ' ') + "\xb3\r\n";
    };
    const std::string heading = "  \xda" + std::string(48, '\xc4') + "\xbf\r\n" + row("GAMES        362K, 40K free") +
                                row("7/ 4/88  14 files") + row("") + row("Arcade games") + row("");
    std::string out = bytes("COVERS.PRN");
    int covers = 0;
    for (size_t at = out.find("\xda"); at != std::string::npos; at = out.find("\xda", at + 1), ++covers) {
        EXPECT_EQ(out.compare(at - 2, heading.size(), heading), 0) << covers << "\n" << out;
    }
    EXPECT_EQ(covers, 3) << out;
}

TEST_F(Covers, OnTheScreenNoControlStringsButTheBoxBytes) {
    useprofile(ProfileValues{});
    usecatalogue(kTwoDisks);
    std::string shown = covers("\r\rS ");
    EXPECT_EQ(shown.find('\f'), std::string::npos);
    EXPECT_EQ(shown.find("\x1b\x0f"), std::string::npos);
    EXPECT_NE(shown.find("\r\n\xda\xc4\xc4"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\xb3 GAMES        362K, 40K free"), std::string::npos) << shown;
    // Each cover ends after its last entry: no padding to the cover length.
    for (const char* last : {"  TETRIS   COM   48000   1/15/88", "  LIST     DOC   20000   5/12/87"}) {
        size_t bottom = shown.find("\r\n\xc0", shown.find(last));
        EXPECT_EQ(shown.rfind("\r\n", bottom - 1), shown.rfind("\r\n", shown.find(last))) << last;
    }
    EXPECT_EQ(shown.substr(shown.size() - 31), "\xd9\r\nHit any key for main menu...");
}

// A disk whose only selected entry is its disk comment gets no cover; the
// first cover is the next disk's.
TEST_F(Covers, DiskCommentsAloneMakeNoCover) {
    useprofile(ProfileValues{});
    usecatalogue(
        "disk ALONE total=362496 free=1000 date=1988-01-01\ndiskcomment \"Nothing but this\"\n"
        "disk REAL total=362496 free=2000 date=1988-01-02\nfile ONE.COM 100 1988-01-01\n");
    covers(kToFile);
    std::string out = bytes("COVERS.PRN");
    EXPECT_EQ(out.find("ALONE"), std::string::npos) << out;
    EXPECT_EQ(out.find("Nothing but this"), std::string::npos) << out;
    size_t top = out.find("  \xda");
    EXPECT_NE(out.find("  \xb3 REAL         362K, 2K free"), std::string::npos) << out;
    EXPECT_EQ(out.find("  \xda", top + 1), std::string::npos) << "one cover only";
}

// A file whose disk index points past the disk table gets no cover of the
// placeholder disk "?": the covers are those of the catalogue without it.
TEST_F(Covers, AFileOfNoDiskMakesNoCover) {
    useprofile(ProfileValues{});
    const std::string disks[] = {
        "disk ONE total=362496 free=1000 date=1988-01-01 files=1\nfile A.COM 100 1988-01-01\n",
        "disk ONE total=362496 free=1000 date=1988-01-01 files=1\nfile A.COM 100 1988-01-01\n"
        "file STRAY.COM 300 1988-01-01 disk=7\n",
    };
    std::string printed[2];
    for (int damaged : {0, 1}) {
        resetprofile();
        usecatalogue(disks[damaged]);
        std::remove(path("COVERS.PRN").c_str());
        covers(kToFile);
        printed[damaged] = bytes("COVERS.PRN");
    }
    EXPECT_EQ(printed[1], printed[0]);
    EXPECT_NE(printed[0].find("  \xb3 ONE          362K, 1K free"), std::string::npos) << printed[0];
}

// Without headers: no heading, no control strings, and each cover ends
// after its last entry, then its bottom border.
TEST_F(Covers, DiskFileWithoutHeadersIsNotPadded) {
    useprofile(ProfileValues{});
    usecatalogue(kTwoDisks);
    covers("\r\rDC:\\COVERS.PRN\rN\r\r");
    const std::string top = "\xda" + std::string(76, '\xc4') + "\xbf\r\n";
    const std::string bottom = "\xc0" + std::string(76, '\xc4') + "\xd9\r\n\f";
    auto row = [](const std::string& entry) {
        return "\xb3 " + entry + std::string(75 - entry.size(), ' ') + "\xb3\r\n";
    };
    EXPECT_EQ(bytes("COVERS.PRN"),
              top + row("  README   TXT    2200   1/15/88") + row("  ROGUE    EXE  104448   2/11/86") +
                  row("  TETRIS   COM   48000   1/15/88") + bottom + top + row("  LIST     COM    9000   5/12/87") +
                  row("") + row("  LIST     DOC   20000   5/12/87") + bottom);
}

TEST_F(Covers, CoverShorterThanSixLinesIsRefusedBeforeAnyDialog) {
    ProfileValues p;
    p.clength = 5;
    useprofile(p);
    usecatalogue(kTwoDisks);
    std::string shown = covers("\r ");
    expectmessage(shown, "Covers need cover length of at least 6, not 5");
    EXPECT_EQ(shown.find("selection options"), std::string::npos) << shown;
}

TEST_F(Covers, CoverTooNarrowForItsColumnsNamesTheCoverWidth) {
    ProfileValues p;
    p.cwidth = 9;   // 5 columns of text less a margin of 2: no room for two
    useprofile(p);
    usecatalogue(kTwoDisks);
    std::string shown = covers("\r ");
    expectmessage(shown, "Cover width 9 with margin 2 leaves no room for 2 columns");
    EXPECT_EQ(shown.find("selection options"), std::string::npos) << shown;
}

}   // namespace
