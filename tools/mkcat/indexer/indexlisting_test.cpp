// A catalogue indexed from a folder, listed by the program: members of an
// .ARC or a ZIP file come out with their archive's name.
#include "testsupport/indexfixture.h"
#include "testsupport/listfixture.h"

namespace {

using namespace indexbytes;

class IndexedListing : public ListingTest {};

TEST_F(IndexedListing, MembersOfIndexedArchivesAreListedWithTheirArchive) {
    std::filesystem::create_directories(path("FLOPPY/UTIL"));
    putbytes("FLOPPY/UTIL/TOOLS.ARC", arcmember("PKXARC.COM", std::string(10, 'x'), 0x0f7e, 0) +
                                          arcmember("READ.ME", "abc", 0x0f7e, 0) + arcend());
    putbytes("FLOPPY/README.TXT", "hello");
    SKIP_WITHOUT_TOOL("python3", "python3");
    std::string zip = "import zipfile; zipfile.ZipFile('FLOPPY/GAMES.ZIP', 'w').writestr('DOOM/DOOM.EXE', b'd' * 700)";
    ASSERT_EQ(std::system(("cd '" + dir + "' && python3 -c \"" + zip + "\"").c_str()), 0);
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
                             "\r\nREADME   TXT       5\r\n", "\r\nTOOLS    ARC      ", "\r\nGAMES    ZIP     ",
                             "\r\nDOOM     EXE     700  [GAMES.ZIP]\r\n"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << " not in:\n" << out;
    }
}

}   // namespace
