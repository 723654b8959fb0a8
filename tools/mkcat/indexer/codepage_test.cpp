// Names written in another code page than the PC set's: a FAT image filled
// by mtools, whose default is code page 850, and a ZIP named in it, read
// with --codepage into the PC set by the name rules.
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

class MkcatCodepage : public IndexTest {
  protected:
    // The names of the files of the catalogue, one a line, after mkcat
    // index with `options`; its warnings in `errors`.
    std::string names(const std::string& options, const std::string& source, std::string& errors) {
        std::filesystem::remove(path("OUT.DIR"));
        Run r = mkcat("index " + options + " OUT.DIR " + source);
        EXPECT_EQ(r.status, 0) << r.errors;
        errors = r.errors;
        load("C:\\OUT.DIR");
        std::string d = dump(), listed;
        for (size_t at = d.find("\n0 \\\n") + 5; at < d.size(); at = d.find('\n', at) + 1) {
            if (d.compare(at, 3, "0 \\") != 0) listed += d.substr(at, d.find(' ', at) - at) + "\n";
        }
        return listed;
    }
};

TEST_F(MkcatCodepage, NamesOfAnImageAndAZipAreReadInTheCodePageGiven) {
    image("EURO.IMG", "-n EURO", 360);
    copyin("EURO.IMG", "x", "1990-01-01 00:00:00", "/naïve.doc");   // mtools writes NA D8h VE.DOC
    copyin("EURO.IMG", "x", "1990-01-01 00:00:00", "/élan.txt");    // 90h in both code pages
    mkdirin("EURO.IMG", "/Øl");                                     // 9Dh, ¥ in the PC set
    std::string zip = zipstored({{"NA\xd8VE.TXT", "x", 0x0f7e, 0}});
    copyin("EURO.IMG", zip, "1990-01-01 00:00:00", "/Z.ZIP");
    std::string errors;

    EXPECT_EQ(names("", "EURO.IMG", errors),
              "NA\xd8VE.DOC\n\x90LAN.TXT\nZ.ZIP\n"
              "NA\xd8VE.TXT\n");
    EXPECT_EQ(errors,
              "mkcat: EURO.IMG: \\¥L: listed as \\_L (¥ as _)\n"
              "EURO.IMG: EURO, 3 files, 1 subdirectory\n");

    EXPECT_EQ(names("--codepage 850", "EURO.IMG", errors),
              "NAIVE.DOC\n\x90LAN.TXT\nZ.ZIP\n"
              "NAIVE.TXT\n");
    EXPECT_EQ(errors,
              "mkcat: EURO.IMG: \\NAÏVE.DOC: listed as NAIVE.DOC (Ï as I)\n"
              "mkcat: EURO.IMG: \\ØL: listed as OL (Ø as O)\n"
              "mkcat: EURO.IMG: \\Z.ZIP: member NAÏVE.TXT: listed as NAIVE.TXT (Ï as I)\n"
              "EURO.IMG: EURO, 3 files, 1 subdirectory\n");
    EXPECT_NE(dump().find("\n0 \\OL\n"), std::string::npos) << dump();
}

}   // namespace
