// Members of any archive in a listing: each names its own container,
// "[NAME.EXT]" or "[NAME]", and the field's width places the comment.
#include "testsupport/listfixture.h"

namespace {

class Containers : public ListingTest {};

TEST_F(Containers, MembersNameTheirContainerWithItsOwnExtension) {
    catalogue(R"(
disk WORK
arc GAMES.ZIP 100 1988-01-01
member DOOM.EXE 10 1988-01-01 comment=123456789012345678901234
member DUKE.EXE 10 1988-01-01 comment=1234567890123456789012345
arc NOEXT 100 1988-01-01
member A.COM 10 1988-01-01 comment=1234567890123456789012345678
member B.COM 10 1988-01-01 comment=12345678901234567890123456789
arc TOOLS.ARC 100 1988-01-01
member PKXARC.COM 10 1988-01-01
)");
    defconf();
    conf.prdate = conf.prvol = conf.prdir = conf.prcategory = 0;
    conf.prsize = conf.prarc = conf.prcomment = conf.oneline = 1;
    conf.prwidth = 60;
    report(kListing, 1, "\r\rdOUT.LST\r\r");
    // A line of 60 characters holds a comment that fits exactly beside the
    // container, one character more goes to a line of its own.
    std::string out = asgolden(bytes("OUT.LST"));
    EXPECT_EQ(out.substr(0, out.find("|\n|\n")),
              "\x1b@  CAT.DIR Listing 14: 5  June 5, 1988      page 1|\n"
              "  File name     Size|\n"
              "GAMES    ZIP     100|\n"
              "DOOM     EXE      10  [GAMES.ZIP]  123456789012345678901234|\n"
              "DUKE     EXE      10  [GAMES.ZIP]|\n"
              "  1234567890123456789012345|\n"
              "NOEXT            100|\n"
              "A        COM      10  [NOEXT]  1234567890123456789012345678|\n"
              "B        COM      10  [NOEXT]|\n"
              "  12345678901234567890123456789|\n"
              "TOOLS    ARC     100|\n"
              "PKXARC   COM      10  [TOOLS.ARC]");
}

}   // namespace
