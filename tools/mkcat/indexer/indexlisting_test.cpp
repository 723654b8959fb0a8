// A catalogue indexed from a folder, listed by the program: members of an
// .ARC file come out with their archive's name.
#include "testsupport/indexfixture.h"
#include "testsupport/listfixture.h"

namespace {

using namespace indexbytes;

class IndexedListing : public ListingTest {};

TEST_F(IndexedListing, MembersOfAnIndexedArchiveAreListedWithTheirArchive) {
    std::filesystem::create_directories(path("FLOPPY/UTIL"));
    putbytes("FLOPPY/UTIL/TOOLS.ARC",
             arcmember("PKXARC.COM", std::string(10, 'x'), 0x0f7e, 0) + arcmember("READ.ME", "abc", 0x0f7e, 0) + arcend());
    putbytes("FLOPPY/README.TXT", "hello");
    std::string command = "cd '" + dir + "' && '" + MKCAT_PATH + "' index CAT.DIR FLOPPY 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    load("C:\\CAT.DIR");
    defconf();
    conf.prlines = 24;
    conf.prdate = conf.prtime = conf.prvol = conf.prdir = conf.prcomment = conf.prcategory = 0;
    conf.prsize = conf.prarc = 1;
    report(kListing, 1, "\r\rdOUT.LST\r\r");
    std::string out = bytes("OUT.LST");
    for (const char* line : {"\r\nPKXARC   COM      10  [TOOLS.ARC]\r\n", "\r\nREAD     ME        3  [TOOLS.ARC]\r\n",
                             "\r\nREADME   TXT       5\r\n", "\r\nTOOLS    ARC      "}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << " not in:\n" << out;
    }
}

}  // namespace
