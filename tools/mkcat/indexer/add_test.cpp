/*
 * Runs mkcat add and mkcat index on small floppy images and checks the exit status, the messages
 * and the catalogue on disk. One test reads back a catalogue that grew by a disk; the others
 * provoke refusals and check that the database is unchanged or was not created. The damaged images
 * are made by overwriting bytes of one good image, so each case differs from a readable disk in a
 * single respect.
 */
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

class MkcatAdd : public IndexTest {
  protected:
    // A floppy with \UTIL\DOCS and a file in each directory.
    void floppy(const std::string& name, const std::string& label) {
        // 360 KB is 368640 bytes, the full length that the messages about images cut short quote.
        image(name, "-n " + label, 360);
        mkdirin(name, "/UTIL");
        mkdirin(name, "/UTIL/DOCS");
        copyin(name, "ab", "1991-01-01 00:00:00", "/UTIL/DOCS/A.DOC");
    }
};

TEST_F(MkcatAdd, AppendsDisksAndKeepsEveryEntryOfTheCatalogue) {
    CatalogueTest::mkcat("CAT.DIR", R"(
disk OLD total=1000 free=10 date=1988-01-02 boot=N
diskcomment "Old disk" category=Games
dir \GAMES aux=7
file ROGUE.EXE 100 1987-03-04 05:06 comment="Best one"
)");
    floppy("NEW.IMG", "FRESH");
    long free = freebytes("NEW.IMG");
    Run r = mkcat("add CAT.DIR NEW.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "NEW.IMG: FRESH, 1 file, 2 subdirectories\n");
    load("C:\\CAT.DIR");
    // The first line counts 2 disks, 4 directories and 3 file records. The directories are the
    // root, which both disks share as number 0, \GAMES, \UTIL and \UTIL\DOCS; the records are the
    // disk comment, ROGUE.EXE and A.DOC. So A.DOC ends up on disk 1 in directory 3. The date 4130
    // is 1988-01-02 packed: 8 * 512 + 1 * 32 + 2.
    EXPECT_EQ(dump(), "2 4 3\n[OLD        ] 1000 10 1 1 4130 N\n[FRESH      ] 362496 " + std::to_string(free) +
                          " 1 2 " + std::to_string(today()) +
                          " Y\n0 \\\n7 \\GAMES\n0 \\UTIL\n0 \\UTIL\\DOCS\n"
                          ". 0 0 0 0 0 [Old disk] [Games]\n"
                          "ROGUE.EXE 3684 10432 100 0 1 [Best one] [none]\n" +
                          line("A.DOC", packeddate(1991, 1, 1), 0, 2, 1, 3));
}

// Each case runs against the same files, so a case that wrote something would show in the checks
// after the loop.
TEST_F(MkcatAdd, RefusesDuplicateVolumesExistingFilesAndOtherFilesWritingNothing) {
    CatalogueTest::mkcat("CAT.DIR", "disk WORK\n");
    floppy("WORK.IMG", "WORK");
    // This label is shared with TWO.IMG, so the clash arises between two sources of one command,
    // with no catalogue there before.
    floppy("ONE.IMG", "TWIN");
    floppy("TWO.IMG", "TWIN");
    putbytes("NOTES.TXT", "not a catalogue\n");
    // Cut to 8.3 this name becomes OTHER.DIR, as does OTHER.dir, and so blocks an index onto that
    // name.
    putbytes("other.directory", "");
    std::string before = bytes("CAT.DIR");
    const std::pair<const char*, const char*> cases[] = {
        {"add CAT.DIR WORK.IMG", "mkcat: WORK.IMG: a disk named WORK is already in the catalogue\n"},
        {"index NEW.DIR ONE.IMG TWO.IMG", "mkcat: TWO.IMG: a disk named TWIN is already in the catalogue\n"},
        {"index CAT.DIR ONE.IMG", "mkcat: CAT.DIR: already exists (mkcat add appends to a catalogue)\n"},
        {"index cat.dir ONE.IMG", "mkcat: cat.dir: already exists (mkcat add appends to a catalogue)\n"},
        {"index OTHER.dir ONE.IMG", "mkcat: OTHER.dir: other.directory is there with the same 8.3 name, OTHER.DIR\n"},
        {"add NOTES.TXT ONE.IMG", "mkcat: NOTES.TXT: not a MARVOLAN database\n"},
        {"add NONE.DIR ONE.IMG", "mkcat: NONE.DIR: No such file or directory\n"},
        {"index NEW.DIR NOTES.TXT", "mkcat: NOTES.TXT: not a FAT12 or FAT16 image: shorter than a boot sector\n"},
        {"index NEW.DIR", "usage: mkcat index [--codepage N] [--no-comments] OUT.DIR SOURCE...\n"},
        {"index --codepage 1252 NEW.DIR ONE.IMG",
         "mkcat: unknown code page 1252 (437, 850, 852, 860, 863, 865 or 866)\n"
         "usage: mkcat index [--codepage N] [--no-comments] OUT.DIR SOURCE...\n"},
        {"add CAT.DIR ONE.IMG --codepage",
         "mkcat: --codepage needs a code page\n"
         "usage: mkcat add [--codepage N] [--no-comments] CAT.DIR SOURCE...\n"},
        {"index NEW.DIR -x ONE.IMG",
         "mkcat: unknown option -x\n"
         "usage: mkcat index [--codepage N] [--no-comments] OUT.DIR SOURCE...\n"},
    };
    for (const auto& [args, error] : cases) {
        SCOPED_TRACE(args);
        Run r = mkcat(args);
        EXPECT_NE(r.status, 0);
        // Lines about disks already read may come before the error, so only the tail is compared.
        // The newline put before both strings makes the match begin at the start of a line, and
        // std::min keeps the subtraction from wrapping when the output is shorter than expected.
        std::string lines = "\n" + r.errors, last = "\n" + std::string(error);   // the last one or two
        EXPECT_EQ(lines.substr(lines.size() - std::min(lines.size(), last.size())), last);
    }
    EXPECT_EQ(bytes("CAT.DIR"), before);
    EXPECT_FALSE(std::filesystem::exists(path("NEW.DIR")));
    EXPECT_FALSE(std::filesystem::exists(path("OTHER.dir")));
}

TEST_F(MkcatAdd, RefusesToPassTheFileLimitOfTheDatabase) {
    std::string description = "disk FULL\n";
    // The names run from F0 to F65533, which fills the catalogue to exactly 65534 files; the
    // single file on ONE.IMG is then one too many.
    for (int i = 0; i < 65534; ++i) description += "file F" + std::to_string(i) + ".COM 1 1988-01-01\n";
    CatalogueTest::mkcat("CAT.DIR", description);
    floppy("ONE.IMG", "ONE");
    std::string before = bytes("CAT.DIR");
    Run r = mkcat("add CAT.DIR ONE.IMG");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, "mkcat: ONE.IMG: the catalogue would pass its limit of 65534 files\n");
    EXPECT_EQ(bytes("CAT.DIR"), before);
}

// Damaged and hostile images: an error naming the image, nothing written.
TEST_F(MkcatAdd, DamagedImagesGiveAnErrorNamingTheImage) {
    floppy("GOOD.IMG", "GOOD");
    const std::string good = bytes("GOOD.IMG");
    Layout l = layout(good);
    // A directory entry holds its name as 11 bytes padded with blanks and without a dot, hence the
    // spaces after UTIL. DOCS is looked up in the cluster of \UTIL, not in the root.
    size_t util = entryat(good, "UTIL       ", l.root);
    uint16_t utilcluster = firstcluster(good, util);
    size_t docs = entryat(good, "DOCS       ", clusterat(l, utilcluster));
    // Overwrites bytes in a copy of the good image, whose length stays the same.
    auto patched = [&](size_t at, const std::string& with) { return std::string(good).replace(at, with.size(), with); };
    // Sets the FAT entry of cluster n to v, again in a copy.
    auto fat12 = [&](uint16_t n, uint16_t v) {
        std::string img = good;
        setfat(img, n, v);
        return img;
    };
    // In the boot sector, offset 11 holds the sector size, 13 the sectors per cluster, 19 the
    // total sectors and 22 the sectors per FAT; offset 26 of a directory entry holds its first
    // cluster. A total of 10 sectors leaves no room because the data starts at byte 6144, which is
    // sector 12. 0xfff marks the end of a chain, so as a first cluster it means none at all. In
    // the last case the chains themselves are sound, but \UTIL\DOCS leads back to the cluster of
    // \UTIL.
    const std::pair<std::string, const char*> cases[] = {
        {good.substr(0, 3000), "image cut short at 3000 of its 368640 bytes"},
        {good.substr(0, l.data), "image cut short at 6144 of its 368640 bytes"},
        {patched(11, le16(0)), "not a FAT12 or FAT16 image: bad sector size 0"},
        {patched(13, std::string(1, '\3')), "not a FAT12 or FAT16 image: bad cluster size 3"},
        {patched(22, le16(0)), "not a FAT12 or FAT16 image: no FAT size or no root directory (FAT32?)"},
        {patched(19, le16(10)), "not a FAT12 or FAT16 image: no room for data"},
        {patched(19, le16(0xffff)), "not a FAT12 or FAT16 image: FAT too small for its clusters"},
        {fat12(utilcluster, utilcluster), "\\UTIL: cluster chain runs in a loop"},
        {patched(util + 26, le16(999)), "\\UTIL: cluster chain points to cluster 999"},
        {patched(util + 26, le16(0)), "\\UTIL: cluster chain points to cluster 0"},
        {patched(util + 26, le16(0xfff)), "\\UTIL: subdirectory without clusters"},
        {patched(docs + 26, le16(utilcluster)), "\\UTIL\\DOCS: directory loop"},
    };
    for (const auto& [img, error] : cases) {
        SCOPED_TRACE(error);
        putbytes("BAD.IMG", img);
        // Removed before each run, so that an OUT.DIR found afterwards can only come from this
        // case.
        std::filesystem::remove(path("OUT.DIR"));
        Run r = mkcat("index OUT.DIR BAD.IMG");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.errors, std::string("mkcat: BAD.IMG: ") + error + "\n");
        EXPECT_FALSE(std::filesystem::exists(path("OUT.DIR")));
    }
}

}   // namespace
