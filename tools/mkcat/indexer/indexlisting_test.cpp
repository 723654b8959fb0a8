// A catalogue indexed from a folder, listed by the program: members of an
// .ARC or a ZIP file come out with their archive's name, and what the
// disks say of their files (DESCRIPT.ION, FILE_ID.DIZ) as comments.
#include "testsupport/indexfixture.h"
#include "testsupport/listfixture.h"

namespace {

using namespace indexbytes;

// Runs the built program's index command over a folder holding an .ARC, a ZIP and a plain file,
// then loads the catalogue and prints a listing to a file. The test searches that output for whole
// or partial lines, so it covers the path from archive headers to printed rows.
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

// A folder and a FAT image, each with a DESCRIPT.ION for its files and a
// subdirectory, and archives with a FILE_ID.DIZ: a ZIP in the folder (in
// UTF-8 there, the ZIP's text in code page 437) and an .ARC on the image.
TEST_F(IndexedListing, DescriptionsAndFileIdsAreTheCommentsOfTheListing) {
    SKIP_WITHOUT_TOOL("mkfs.fat", "dosfstools");
    SKIP_WITHOUT_TOOL("mcopy", "mtools");
    std::filesystem::create_directories(path("FOLDER/UTIL"));
    putbytes("FOLDER/DESCRIPT.ION", "README.TXT Read me first, café\r\n\"util\" Handy tools\r\n");
    putbytes("FOLDER/README.TXT", "hello");
    putbytes("FOLDER/GAMES.ZIP",
             zipstored({{"FILE_ID.DIZ", "\r\n  Na\x8bve games \xcd\xcd v1\r\nsecond line\r\n", 0x0f7e, 0},
                        {"GAME.EXE", "g", 0x0f7e, 0}}));
    putbytes("DESCRIPT.ION", "T.ARC Archiv f\x81r Werkzeuge\r\nDOCS Handb\x81\x63her\r\n\x1a");
    putbytes("T.ARC", arcmember("FILE_ID.DIZ", "Tools of the trade\r\n", 0x0f7e, 0) + arcend());
    putbytes("U.ARC", arcmember("FILE_ID.DIZ", "\xdb\xdb Utilities\r\n", 0x0f7e, 0) + arcend());
    std::string env = "cd '" + dir + "' && export PATH=\"$PATH:/usr/sbin:/sbin\" MTOOLS_SKIP_CHECK=1 && ";
    std::string image =
        "mkfs.fat -C --invariant -n FLOPPY FLOP.IMG 360 >/dev/null && mmd -i FLOP.IMG ::/DOCS && "
        "mcopy -i FLOP.IMG DESCRIPT.ION T.ARC U.ARC ::/";
    ASSERT_EQ(std::system((env + image).c_str()), 0);
    ASSERT_EQ(std::system((env + "'" + MKCAT_PATH + "' index CAT.DIR FOLDER FLOP.IMG 2>/dev/null").c_str()), 0);
    load("C:\\CAT.DIR");
    defconf();
    conf.prlines = 40;
    conf.prdate = conf.prtime = conf.prvol = conf.prcategory = conf.prsize = 0;
    conf.prcomment = conf.prdir = conf.prarc = 1;
    report(kListing, 1, "\r\rdOUT.LST\r\r");
    std::string out = bytes("OUT.LST");
    size_t first = out.find("\r\nDESCRIPT");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_EQ(out.substr(first, out.find("\r\n\r\n") - first),
              "\r\nDESCRIPT ION \\"
              "\r\nGAMES    ZIP \\  Naive games __ v1"
              "\r\nFILE_ID  DIZ \\[GAMES.ZIP]"
              "\r\nGAME     EXE \\[GAMES.ZIP]"
              "\r\nREADME   TXT \\  Read me first, cafe"
              "\r\nSubdirectory \\UTIL  Handy tools"
              "\r\nDESCRIPT ION \\"
              "\r\nT        ARC \\  Archiv fur Werkzeuge"   // the folder's description before the archive's own
              "\r\nFILE_ID  DIZ \\[T.ARC]"
              "\r\nU        ARC \\  __ Utilities"
              "\r\nFILE_ID  DIZ \\[U.ARC]"
              "\r\nSubdirectory \\DOCS  Handbucher");
}

}   // namespace
