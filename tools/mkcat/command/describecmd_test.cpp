// mkcat describe on the command line: the description on standard output,
// and on standard error what the user should know of a file it does not
// give back as it is.
#include "mkcat/command/describecmd.h"

#include "testsupport/indexfixture.h"

namespace {

using MkcatDescribe = IndexTest;

TEST_F(MkcatDescribe, SaysWhereAFileIsDamagedOrLeftOut) {
    CatalogueTest::mkcat("CAT.DIR", "disk WORK\nfile A.TXT 1 1990-01-01 comment=First\nfile B.TXT 2 1990-01-01\n");
    std::string whole = bytes("CAT.DIR");
    putbytes("CUT.DIR", whole.substr(0, whole.size() - 30));
    putbytes("LONGER.DIR", whole + "junk");
    putbytes("NOT.DIR", "Not a catalogue\n");
    struct Case {
        const char* name;
        int status;
        const char* errors;
        const char* lastline;
    } cases[] = {
        {"CAT.DIR", 0, "", "file B.TXT 2 1990-01-01\n"},
        {"CUT.DIR", 0, "mkcat: CUT.DIR: damaged; described up to where it stops reading\n", "truncate file 0 30\n"},
        {"LONGER.DIR", 0, "mkcat: LONGER.DIR: 4 bytes after the last entry left out\n", "file B.TXT 2 1990-01-01\n"},
        {"NOT.DIR", 1, "mkcat: NOT.DIR: not a MARVOLAN database\n", ""},
        {"NONE.DIR", 1, "mkcat: NONE.DIR: No such file or directory\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run r = mkcat(std::string("describe ") + c.name + " > OUT.TXT");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.errors, c.errors);
        std::string out = bytes("OUT.TXT");
        EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), c.lastline) << out;
    }
}

}   // namespace
