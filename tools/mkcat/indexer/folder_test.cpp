// mkcat index of a host folder whose archives are far larger than what
// they hold: each read through a view of its file, in bounded memory.
#include "catalogue/catalogue.h"
#include "dos/memory.h"
#include "state/configuration.h"
#include "testsupport/archivebytes.h"
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

class MkcatFolder : public IndexTest {};

// A sparse 3 GB .ZIP holds nothing an archive would: a warning, and the
// folder is catalogued; the real ZIP beside it keeps its members.
TEST_F(MkcatFolder, ASparseArchiveOfGigabytesIsAPlainFileAndTheFolderIsCatalogued) {
    std::string zip = zipstored({{"A.TXT", "a", packeddate(1990, 1, 1), 0}});
    hostfile("SHELF/REAL.ZIP", zip, "1990-01-02 00:00:00");
    hostfile("SHELF/BIG.ZIP", "", "1990-01-02 00:00:00");
    auto when = std::filesystem::last_write_time(path("SHELF/BIG.ZIP"));
    std::filesystem::resize_file(path("SHELF/BIG.ZIP"), uint64_t{3} << 30);
    std::filesystem::last_write_time(path("SHELF/BIG.ZIP"), when);
    Run r = measured("index OUT.DIR SHELF");
    ASSERT_EQ(r.status, 0) << r.errors;
    // A file system of more than 4 GiB is stored capped, with a warning.
    if (r.errors.rfind("mkcat: SHELF: disk of ", 0) == 0) r.errors.erase(0, r.errors.find('\n') + 1);
    EXPECT_EQ(r.errors,
              "mkcat: SHELF: \\BIG.ZIP: damaged archive (Unrecognized archive format), listed as a plain file\n"
              "SHELF: SHELF, 2 files, 0 subdirectories\n");
    EXPECT_LT(r.peak_kib, 100 * 1024);
    load("C:\\OUT.DIR");
    std::string d = dump();
    EXPECT_EQ(d.substr(d.find("0 \\\n")), "0 \\\n" +
                                              line("BIG.ZIP", packeddate(1990, 1, 2), 0, uint64_t{3} << 30, 0, 0) +
                                              line("REAL.ZIP", packeddate(1990, 1, 2), 0, zip.size(), 0, 0) +
                                              line("A.TXT", packeddate(1990, 1, 1), 0, 1, 0x8000, 1));
}

// A ZIP of more members than a catalogue holds is catalogued up to the
// limit, with the members that fit, and the warning counts the rest.
TEST_F(MkcatFolder, AnArchivePastTheCatalogueLimitKeepsTheMembersThatFit) {
    std::vector<ZipMember> members;
    for (int n = 0; n < 65535; ++n)
        members.push_back({"F" + std::to_string(n) + ".TXT", "", packeddate(1990, 1, 1), 0});
    hostfile("SHELF/A.TXT", "a", "1990-01-02 00:00:00");
    hostfile("SHELF/WIDE.ZIP", zipstored(members), "1990-01-02 00:00:00");
    hostfile("SHELF/Z.TXT", "z", "1990-01-02 00:00:00");
    Run r = mkcat("index OUT.DIR SHELF");
    ASSERT_EQ(r.status, 0) << r.errors;
    if (r.errors.rfind("mkcat: SHELF: disk of ", 0) == 0) r.errors.erase(0, r.errors.find('\n') + 1);
    EXPECT_EQ(r.errors,
              "mkcat: SHELF: a catalogue holds 65534 files and members: \\WIDE.ZIP listed with 65532 of its 65535 "
              "members, and 1 more file left out\n"
              "SHELF: SHELF, 2 files, 0 subdirectories\n");
    core_setbudget(uint64_t{1} << 30);   // room for a full catalogue
    dropcat();
    conf.maxnf = 65534;
    ASSERT_EQ(alloccat(), 0);
    load("C:\\OUT.DIR");
    EXPECT_EQ(catalogue.nf, 65534);
    EXPECT_EQ(std::string(catalogue.files[catalogue.nf - 1].name), "F65531");
}

}   // namespace
