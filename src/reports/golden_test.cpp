// Report files of small catalogues, byte for byte, against golden files
// written by hand (testdata/).
#include <functional>
#include <string>

#include "testsupport/listfixture.h"

namespace {

// Two disks, each kind of comment record, an ARC file with members and
// names that repeat across the disks.
const char kTwoDisks[] = R"(
disk WORK total=362496 free=10240 date=1988-06-05
diskcomment "Daily work disk" category=Business
file WS.COM 21376 1987-05-12 10:20:30 comment="Editor"
file README.TXT 1234 1988-01-02 09:05:00
dir \LETTERS
dircomment "Sent letters only"
file JONES.LET 2048 1988-02-29 14:30:02 category=Business
file SMITH.LET 1024 1988-03-01 08:00:00
dir \ARC
arc TOOLS.ARC 40112 1988-02-01 12:00 category=Utilities
member PKXARC.COM 10240 1987-11-30 14:02:10
member README.TXT 512 1987-11-30 14:02:12
disk GAMES total=730112 free=0 date=1989-01-02
file CHESS.EXE 50000 1988-03-04 18:45:00 comment="Plays a fair game of chess"
file README.TXT 1234 1988-01-02 09:05:00
file WS.COM 21376 1987-05-12 10:20:30
)";

// The settings run on top of the defaults, so each case states only what differs from them. The
// keys must match the questions those settings bring up: a left margin or a first sort key adds
// one.
struct GoldenCase {
    const char* golden;
    unsigned columns;
    std::function<void()> settings;
    const char* keys;   // selection, sort, destination and its questions
};

class Golden : public ListingTest {};

TEST_F(Golden, ReportFilesMatchByteForByte) {
    const GoldenCase cases[] = {
        {"one-column.txt", 1, [] { conf.prlines = 24; }, "\r\rdOUT.LST\r\r"},
        {"three-columns.txt", 3,
         [] {
             conf.prlines = 7;
             conf.dupflag = 1;
             conf.prdate = conf.prvol = conf.prdir = conf.prcategory = 0;
         },
         "\r3,1\rdOUT.LST\r\r\r"},
        {"nine-columns.txt", 9,
         [] {
             // (132 + 2) / 9 - 2 = 12, exactly the width of the bare name, so nothing is cut and
             // no width notice appears.
             conf.prwidth = 132;
             conf.prlines = 6;
             conf.prsize = conf.prdate = conf.prvol = conf.prdir = conf.prarc = conf.prcomment = conf.prcategory = 0;
         },
         "\r1\rdOUT.LST\r\r0\r"},
        {"date-style-3.txt", 2,
         [] {
             conf.prlines = 14;
             conf.datestyle = 3;
             conf.prsecs = 0;
             conf.prvol = conf.prdir = 0;
             conf.prcomment = conf.prcategory = 0;
         },
         "\r6\rdOUT.LST\r\r\r"},
        {"truncate.txt", 2,
         [] {
             // separate-lines.txt uses the same page and fields but clears oneline, so the pair
             // isolates how long comments are laid out.
             conf.prlines = 16;
             conf.truncate = 1;
             conf.prsize = conf.prvol = 0;
             conf.prtime = 0;
         },
         "\r\rdOUT.LST\r\r"},
        {"separate-lines.txt", 2,
         [] {
             conf.prlines = 16;
             conf.oneline = 0;
             conf.prsize = conf.prvol = 0;
             conf.prtime = 0;
         },
         "\r\rdOUT.LST\r\r"},
        {"margin-pagepause.txt", 2,
         [] {
             // After the headers question, y keeps the margin of 6 and 2 is the number of blank
             // lines.
             conf.prlines = 8;
             conf.lmargin = 6;
             conf.pagepause = 1;
             conf.datestyle = 1;
             setdatestyle();
             conf.prtime = 0;
             conf.prvol = conf.prcomment = conf.prcategory = 0;
         },
         "\r4\rdOUT.LST\r\ry2\r"},
        {"margin-dropped.txt", 1,
         [] {
             // The n turns the margin down; opentarget then copies the answer from target.margin
             // back into the page geometry.
             conf.prlines = 8;
             conf.lmargin = 6;
             conf.prdate = conf.prvol = conf.prdir = conf.prcomment = conf.prcategory = 0;
         },
         "\r\rdOUT.LST\r\rn"},
        {"no-headers.txt", 2,
         [] {
             // The n after the name declines headers. opentarget then replaces the eight-line page
             // image with a single long page, so prlines does not break the listing.
             conf.prlines = 8;
             conf.lmargin = 6;
             conf.prdate = conf.prvol = conf.prdir = 0;
         },
         "\r3\rdOUT.LST\rn\r\r"},
    };
    catalogue(kTwoDisks);
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // Resetting first keeps one case's settings out of the next, so the cases can be reordered
        // or run singly.
        defconf();
        console();
        c.settings();
        // A leftover file from the case before would not fit the keys, which are written for a new
        // one.
        std::filesystem::remove(path("OUT.LST"));
        report(kListing, c.columns, c.keys);
        // Both sides go through asgolden, so they are compared in the same form.
        EXPECT_EQ(asgolden(bytes("OUT.LST")), asgolden(golden(c.golden)));
    }
}

}   // namespace
