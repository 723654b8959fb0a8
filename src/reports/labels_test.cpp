#include "reports/labels.h"

#include "testsupport/labelsfixture.h"

namespace {

// Five disks in an order the sort must change: a disk comment, a
// subdirectory, an .ARC member and a file of size 0 on a disk without
// comment record.
const char kFiveDisks[] = R"(
disk GAMES total=362496 free=40960 date=1988-07-04
file ROGUE.EXE 104448 1986-02-11 10:00
file TETRIS.COM 48000 1988-01-15 09:30
file README.TXT 2200 1988-01-15 09:31
disk ACCOUNTS total=730112 free=512000 date=1989-11-05
diskcomment "Household accounts 1989"
file LEDGER.DAT 150000 1989-11-01
dir \TAX
file RETURN89.WK1 65536 1989-10-31
disk BACKUP01 total=362496 free=0 date=1988-12-31
file PART1.ARC 120000 1988-12-30
file PART2.ARC 120000 1988-12-30
file PART3.ARC 100000 1988-12-30
file INDEX.LST 5000 1988-12-31
disk UTIL total=362496 free=180224 date=1988-06-05
file LIST.COM 9000 1987-05-12
file CLEAN.BAT 0 1988-01-01
disk WORDPROC total=1213952 free=1000000 date=1989-02-03 files=2
file WS.COM 21376 1987-05-12
arc DOCS.ARC 30000 1988-02-01
member LETTER.DOC 12000 1988-01-30
)";

ProfileValues threeacross() {
    ProfileValues p;
    p.lm = 2, p.lc = 3, p.lw = 31, p.ls = 2, p.ll = 10, p.lp = 7;
    return p;
}

class Labels : public PrintTest {
  protected:
    std::string labels(const std::string& keys) {
        return report(keys, [] { printlabels(); });
    }
};

TEST_F(Labels, ThreeAcrossFiveDisksMakeAFullRowAndARowOfTwo) {
    useprofile(threeacross());
    usecatalogue(kFiveDisks);
    labels(tofile("C:\\LABELS.PRN", true) + "N");
    EXPECT_EQ(bytes("LABELS.PRN"), golden("labels_three_across.prn"));
}

// Comments that crowd out the files and the label id's blank line; a disk
// of empty files behind its comment record; a label with room to spare;
// one filled to its last line for disk information. Dates dd-Mon-yy.
TEST_F(Labels, LabelIdStandsBelowTheDiskInformationOrOnTheLastLine) {
    ProfileValues p;
    p.labelid = "Property of the club library";
    p.labelinit = "27,77";
    p.lm = 0, p.lc = 2, p.lw = 33, p.ls = 3, p.ll = 8, p.lp = 8;
    useprofile(p);
    usecatalogue(R"(
disk CLUBDISK1 total=362496 free=20480 date=1988-03-05
diskcomment "Club library disk 1 of 2"
file START.BAT 300 1988-03-01
dir \GAMES
dircomment "Games here need a CGA card and DOS 3.x"
file PACMAN.COM 40000 1987-10-10
dir \TEXT
dircomment "Plain texts"
dir \UTIL
dircomment "Not shown: no line left for it"
disk CLUBDISK2 total=362496 free=300000 date=1988-11-20
diskcomment "Empty files kept as markers"
file EMPTY.TXT 0 1988-11-19
file MARKER.DAT 0 1988-11-19
disk MISC total=1457664 free=1400000 date=1990-01-09
file NOTES.TXT 1234 1989-12-24
disk TOOLS total=362496 free=50000 date=1989-07-15
file ZIP.EXE 30000 1989-06-01
file UNZIP.EXE 25000 1989-06-01
file HELP.TXT 8000 1989-06-02
file TINY.COM 100 1989-06-03
)");
    conf.datestyle = 3;
    setdatestyle();
    labels("\r\rDC:\\CLUB.PRN\rNN");
    EXPECT_EQ(bytes("CLUB.PRN"), golden("labels_label_id.prn"));
}

TEST_F(Labels, AlignmentRecordPrintsAsOftenAsAsked) {
    ProfileValues p;
    p.labelid = "Made by the club";
    p.lm = 1, p.lc = 2, p.lw = 32, p.ls = 4, p.ll = 12, p.lp = 9;
    useprofile(p);
    usecatalogue("disk SAMPLE total=362496 free=362496 date=1990-02-28\nfile ONLY.COM 512 1990-02-27\n");
    std::string shown = labels("\r\rP Y\rN");
    EXPECT_EQ(bytes("PRINTER.OUT"), golden("labels_alignment.prn"));
    EXPECT_NE(shown.find("Ready printer - hit any key"), std::string::npos) << shown;
    int asked = 0;
    for (size_t at = 0; (at = shown.find("Do you want to print an alignment record? ", at)) != std::string::npos; ++at)
        ++asked;
    EXPECT_EQ(asked, 3) << shown;
}

// Every line wider than its label: the neighbour's place takes the rest,
// the last column stops at the end of its row.
TEST_F(Labels, NarrowLabelsRunIntoTheirNeighboursAndStopAtTheRowsEnd) {
    ProfileValues p;
    p.labelid = "This label id is longer than the label itself";
    p.labelinit = "27,64";
    p.lm = 0, p.lc = 3, p.lw = 20, p.ls = 1, p.ll = 8, p.lp = 8;
    useprofile(p);
    usecatalogue(R"(
disk ALPHA total=362496 free=1024 date=1989-04-01
file ONE.EXE 30000 1989-03-01
file TWO.EXE 20000 1989-03-02
file THREE.EXE 10000 1989-03-03
disk BRAVO total=362496 free=2048 date=1989-04-02
file FOUR.COM 4000 1989-03-04
file FIVE.COM 5000 1989-03-05
disk CHARLIE total=362496 free=3072 date=1989-04-03
file SIX.DAT 600 1989-03-06
file SEVEN.DAT 700 1989-03-07
file EIGHT.DAT 800 1989-03-08
)");
    conf.datestyle = 3;
    setdatestyle();
    labels("\r\rDC:\\NARROW.PRN\rYYN");
    EXPECT_EQ(bytes("NARROW.PRN"), golden("labels_narrow.prn"));
}

// Text padded with blanks to the start of the next label.
std::string inlabel(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

// Two disks named alike: the sort by disk name mixes their files by size,
// yet each disk gets one label with all its comments and files.
TEST_F(Labels, DisksOfTheSameNameGetALabelEach) {
    ProfileValues p;
    p.lm = 0, p.lc = 3, p.lw = 32, p.ls = 2, p.ll = 8, p.lp = 7;
    useprofile(p);
    usecatalogue(R"(
disk BACKUP total=362496 free=10240 date=1988-06-05
diskcomment "First set"
file A1.DAT 9000 1988-01-01
file A2.DAT 7000 1988-01-01
disk BACKUP total=730112 free=20480 date=1988-07-05
file B1.DAT 8000 1988-01-01
file B2.DAT 6000 1988-01-01
disk OTHER total=362496 free=1024 date=1988-08-05
file C1.DAT 100 1988-01-01
)");
    labels("\r\rP N");
    const std::string a1 = "A1       DAT     9000   1/ 1/88", a2 = "A2       DAT     7000   1/ 1/88";
    const std::string b1 = "B1       DAT     8000   1/ 1/88", b2 = "B2       DAT     6000   1/ 1/88";
    const std::string rows[] = {
        inlabel("BACKUP       362K, 10K free", 34) + inlabel("BACKUP       730K, 20K free", 34) +
            "OTHER        362K, 1K free",
        inlabel("6/ 5/88  2 files", 34) + inlabel("7/ 5/88  2 files", 34) + "8/ 5/88  1 files",
        "",
        inlabel("First set", 34) + inlabel(b1, 34) + "C1       DAT      100   1/ 1/88",
        inlabel("", 34) + inlabel(b2, 34),
        inlabel(a1, 68),
        inlabel(a2, 68),
        "",
    };
    std::string expected =
        "\x1b@\x1b"
        "2";
    for (const std::string& row : rows) expected += row + "\r\n";
    EXPECT_EQ(bytes("PRINTER.OUT"), expected + "\x1b@");
}

// Two disks, and (when damaged) a file whose disk index points past the
// disk table.
std::string twodisks(bool damaged) {
    return std::string(
               "disk ONE total=362496 free=1024 date=1988-01-05 files=1\n"
               "file A.DAT 100 1988-01-01\n") +
           (damaged ? "file STRAY.DAT 300 1988-01-01 disk=7\n" : "") +
           "disk TWO total=362496 free=2048 date=1988-01-06 files=1\n"
           "file B.DAT 200 1988-01-01\n";
}

// A file of no disk gets no label, as the volume listing shows no such disk.
TEST_F(Labels, AFileOfNoDiskMakesNoLabel) {
    ProfileValues p;
    p.lm = 0, p.lc = 3, p.lw = 32, p.ls = 2, p.ll = 6, p.lp = 5;
    useprofile(p);
    std::string printed[2];
    for (bool damaged : {false, true}) {
        resetprofile();
        usecatalogue(twodisks(damaged));
        std::remove(path("PRINTER.OUT").c_str());
        labels("\r\rP N");
        printed[damaged] = bytes("PRINTER.OUT");
    }
    EXPECT_EQ(printed[true], printed[false]);
    EXPECT_NE(printed[false].find(inlabel("ONE          362K, 1K free", 34) +
                                  inlabel("TWO          362K, 2K free", 34) + "\r\n"),
              std::string::npos)
        << printed[false];
}

TEST_F(Labels, OnTheScreenNoControlStringsAndAWaitForTheMenuEvenForExperts) {
    useprofile(threeacross());
    usecatalogue(kFiveDisks);
    conf.expert = 1;
    std::string shown = labels("\r\rSN ");
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    EXPECT_NE(shown.find("\r\nACCOUNTS     730K, 512K free     BACKUP01"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\r\nUTIL         362K, 180K free"), std::string::npos) << shown;
    // A row of labels ends after its last line of text and one empty line.
    const std::string end = "LETTER   DOC    12000   1/30/88  \r\n\r\nHit any key for main menu...";
    EXPECT_EQ(shown.substr(shown.size() - end.size()), end) << shown;
}

// Ctrl-Break before the fifth label, answered Y: the row holding the
// fourth is dropped and the printer still gets its deinit string.
TEST_F(Labels, AbortDropsThePendingRowButSendsTheDeinitString) {
    static int polls;
    polls = 0;
    dos_setbreak([] {
        if (++polls == 5) breakflag = 1;
    });
    useprofile(threeacross());
    usecatalogue(kFiveDisks);
    std::string shown = labels(tofile("C:\\LABELS.PRN", true) + "N\x03\x03\x03\x03\x03Y");
    EXPECT_NE(shown.find("Abort printing (Y/N)? "), std::string::npos) << shown;
    std::string full = golden("labels_three_across.prn");
    std::string first_row = full.substr(0, full.find("  UTIL "));
    EXPECT_EQ(bytes("LABELS.PRN"), first_row + "\x1b@");
    EXPECT_EQ(breakflag, 1);
}

TEST_F(Labels, NoCoreForTheRowImageEndsBeforeTheSelection) {
    useprofile(threeacross());
    usecatalogue(kFiveDisks);
    report("\r", [] { getprinter(); });
    core_setbudget((uint64_t{1} << 30) - coreleft() + 600);   // 7 rows of 99 bytes do not fit
    std::string shown = labels(" ");
    EXPECT_NE(shown.find("Not enough memory to print labels - hit any key"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("selection options"), std::string::npos) << shown;
}

struct Refusal {
    int ProfileValues::*field;
    int value;
    const char* message;
};

TEST_F(Labels, GeometriesWithoutRoomAreRefusedBeforeAnyOutput) {
    const Refusal cases[] = {
        {&ProfileValues::lc, 0, "Labels need label columns of at least 1, not 0"},
        {&ProfileValues::lp, 2, "Labels need label printable length of at least 3, not 2"},
        {&ProfileValues::lw, 0, "Labels need label width of at least 1, not 0"},
        {&ProfileValues::ll, 0, "Labels need label length of at least 1, not 0"},
    };
    usecatalogue(kFiveDisks);
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        ProfileValues p = threeacross();
        p.*c.field = c.value;
        useprofile(p);
        resetprofile();
        std::string shown = labels("\r ");
        expectmessage(shown, c.message);
        EXPECT_EQ(shown.find("selection options"), std::string::npos) << shown;
    }
}

}   // namespace
