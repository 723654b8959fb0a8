// Host names of today in a catalogue: the PC character set, upper-cased as
// DOS does, ASCII in subdirectory names, each replacement a warning.
#include "dos/resolve.h"
#include "testsupport/indexfixture.h"

namespace {

class MkcatNames : public IndexTest {};

TEST_F(MkcatNames, FolderOfAccentedLongDottedAndClashingNames) {
    const char* const names[] = {
        "CAFÉ.TXT",
        "café.txt",          // the same name in another case
        "cafe\u0301s.txt",   // e and a combining acute accent
        "caf\xe9.txt",       // a Latin-1 byte, no UTF-8
        "naïve€.txt",        // ï has no capital in the PC set; € is not in it
        "über.txt",
        "Łódź.doc",   // Ł and ź are not in the PC set
        "bad\x01name.txt",  "a very long name.text", "a.b.c.d",
        "Straße/Maß.txt",   // ß stays in a file name
        "Épreuves/été.txt",
    };
    for (const char* name : names) hostfile(std::string("Fotos-Élan/") + name, "x", "1990-01-01 00:00:00");

    Run r = mkcat("index OUT.DIR Fotos-Élan");
    ASSERT_EQ(r.status, 0) << r.errors;
    std::string errors = r.errors;
    if (errors.find("mkcat: Fotos-Élan: disk of ") == 0) errors.erase(0, errors.find('\n') + 1);   // over 4 GiB
    EXPECT_EQ(errors,
              "mkcat: Fotos-Élan: /Straße: listed as STRASSE (ß as SS)\n"
              "mkcat: Fotos-Élan: /bad^Aname.txt: listed as BAD_NAME.TXT (character 01h as _)\n"
              "mkcat: Fotos-Élan: /café.txt: listed as CAFÉ.TXT, which an earlier entry also stands for\n"
              "mkcat: Fotos-Élan: /caf\\xE9.txt: listed as CAF_.TXT (byte E9h as _)\n"
              "mkcat: Fotos-Élan: /naïve€.txt: listed as NAIVE_.TXT (€ as _)\n"
              "mkcat: Fotos-Élan: /Épreuves: listed as EPREUVES (É as E)\n"
              "mkcat: Fotos-Élan: /Łódź.doc: listed as LODZ.DOC (Ł as L, ź as Z)\n"
              "Fotos-Élan: FOTOS-ÉLAN, 12 files, 2 subdirectories\n");
    load("C:\\OUT.DIR");
    std::string d = dump();
    EXPECT_EQ(d.substr(0, d.find("] ") + 1), "1 3 12\n[FOTOS-\x90LAN ]");
    std::string files;
    for (const char* name : {"CAF\x90.TXT", "A VERY L.TEX", "A.B.C", "BAD_NAME.TXT", "CAF\x90S.TXT", "CAF\x90.TXT",
                             "CAF_.TXT", "NAIVE_.TXT",
                             "\x9a"
                             "BER.TXT",
                             "LODZ.DOC"}) {
        files += line(name, packeddate(1990, 1, 1), 0, 1, 0, 0);
    }
    files += line("MA\xe1.TXT", packeddate(1990, 1, 1), 0, 1, 0, 1) +
             line("\x90T\x90.TXT", packeddate(1990, 1, 1), 0, 1, 0, 2);
    EXPECT_EQ(d.substr(d.find("0 \\\n")), "0 \\\n0 \\STRASSE\n0 \\EPREUVES\n" + files);

    setenv("TALBRICK_DRIVES", ("A=" + path("Fotos-Élan")).c_str(), 1);
    dos_resetdrives();
    EXPECT_EQ(dos_hostpath("A:\\A.B.C"), path("Fotos-Élan/a.b.c.d"));
}

}   // namespace
