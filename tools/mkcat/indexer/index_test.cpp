/*
 * Runs mkcat index on disks the tests build (FAT images and a host folder), then compares its
 * messages and the catalogue it writes. In each test the source is prepared first, and its free
 * space or size is taken from outside mkcat as the expected figure. After the run come the exit
 * status, the exact messages, and the catalogue, loaded and dumped as text. The folder test also
 * resolves the listed names back to host files.
 */
#include "dos/resolve.h"
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

class MkcatIndex : public IndexTest {};

// A 360 KiB floppy with a label, a root file, a long name, nested
// subdirectories, an archive and a damaged archive.
TEST_F(MkcatIndex, ImageGivesItsLabelTotalsDirectoriesFilesAndArchiveMembers) {
    image("DISK1.IMG", "-n WORK", 360);
    // Seconds in these stamps are even because a DOS time counts in steps of two; an odd one would
    // not come back unchanged.
    copyin("DISK1.IMG", "hello", "1988-06-05 10:20:30", "/README.TXT");
    copyin("DISK1.IMG", "long", "1989-01-02 03:04:06", "/Long File Name.text");
    mkdirin("DISK1.IMG", "/UTIL");
    mkdirin("DISK1.IMG", "/UTIL/DOCS");
    std::string arc = arcmember("PKXARC.COM", std::string(10, 'x'), packeddate(1987, 11, 30), packedtime(14, 2, 10)) +
                      arcmember("READ.ME", "abc", packeddate(1987, 12, 1), 0) + arcend();
    copyin("DISK1.IMG", arc, "1988-02-01 12:00:00", "/UTIL/TOOLS.ARC");
    // The cut falls inside the second member's data: 29 bytes of header and 10 of data end the
    // first member at 39, the second header ends at 68, so 2 of the 3 bytes of READ.ME remain.
    copyin("DISK1.IMG", arc.substr(0, 70), "1988-02-02 12:00:00", "/UTIL/BROKEN.ARC");
    copyin("DISK1.IMG", "guide", "1990-07-08 09:10:12", "/UTIL/DOCS/GUIDE.DOC");
    // Taken after the last copy, since each file and folder added uses up clusters.
    long free = freebytes("DISK1.IMG");

    Run r = mkcat("index OUT.DIR DISK1.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors,
              "mkcat: DISK1.IMG: \\UTIL\\BROKEN.ARC: damaged archive (member READ.ME cut short), listed as a plain "
              "file\nDISK1.IMG: WORK, 5 files, 2 subdirectories\n");
    load("C:\\OUT.DIR");
    // The first line counts 1 disk, 3 directories with the root, and 7 entries, which are 5 files
    // and 2 members. The total, 362496, is 6144 bytes below the 368640 of the image, as boot
    // sector, FATs and root directory are not counted. The last number of a line is the
    // directory's index for a file, but for a member (0x8000) the index of its archive: TOOLS.ARC
    // is entry 2, counted from 0.
    EXPECT_EQ(dump(), "1 3 7\n[WORK       ] 362496 " + std::to_string(free) + " 5 2 " + std::to_string(today()) +
                          " Y\n0 \\\n0 \\UTIL\n0 \\UTIL\\DOCS\n" +
                          line("README.TXT", packeddate(1988, 6, 5), packedtime(10, 20, 30), 5, 0, 0) +
                          line("LONGFI~1.TEX", packeddate(1989, 1, 2), packedtime(3, 4, 6), 4, 0, 0) +
                          line("TOOLS.ARC", packeddate(1988, 2, 1), packedtime(12, 0, 0), arc.size(), 0, 1) +
                          line("PKXARC.COM", packeddate(1987, 11, 30), packedtime(14, 2, 10), 10, 0x8000, 2) +
                          line("READ.ME", packeddate(1987, 12, 1), 0, 3, 0x8000, 2) +
                          line("BROKEN.ARC", packeddate(1988, 2, 2), packedtime(12, 0, 0), 70, 0, 1) +
                          line("GUIDE.DOC", packeddate(1990, 7, 8), packedtime(9, 10, 12), 5, 0, 2));
}

TEST_F(MkcatIndex, Fat16ImageWithoutALabelIsNamedForItsFileAndNeedsNoBootSignature) {
    image("HARD.IMG", "-F 16", 16384);
    copyin("HARD.IMG", std::string(5000, 'z'), "2001-02-03 04:05:06", "/BIG.DAT");
    std::string img = bytes("HARD.IMG");
    // This turns the flag at the end of the disk's line to N, where the floppy above has Y.
    img[510] = img[511] = 0;   // no 55AAh: not bootable
    putbytes("HARD.IMG", img);
    long free = freebytes("HARD.IMG");

    Run r = mkcat("index OUT.DIR HARD.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "HARD.IMG: HARD, 1 file, 0 subdirectories\n");
    load("C:\\OUT.DIR");
    EXPECT_EQ(dump(), "1 1 1\n[HARD       ] 16726016 " + std::to_string(free) + " 1 0 " + std::to_string(today()) +
                          " N\n0 \\\n" + line("BIG.DAT", packeddate(2001, 2, 3), packedtime(4, 5, 6), 5000, 0, 0));
}

// A folder standing for a disk: host names get the 8.3 form by which the
// program's own name resolution finds each file again.
TEST_F(MkcatIndex, DirectoryNamesItsFilesSoThatTheProgramFindsThemAgain) {
    hostfile("Backup-Disk-2024/Notes.txt", "notes", "1995-03-04 05:06:08");
    hostfile("Backup-Disk-2024/longfilename.text", "long", "1996-01-01 00:00:00");
    // Cut to 8.3 this gives LONGFILE.TEX as well. Both entries stay in the catalogue, told apart
    // here by their sizes, 4 and 5.
    hostfile("Backup-Disk-2024/longfilename.textile", "other", "1996-01-01 00:00:00");
    hostfile("Backup-Disk-2024/.hidden", "", "1996-01-01 00:00:00");
    std::string arc = arcmember("A.TXT", "a", packeddate(1990, 1, 1), 0) + arcend();
    hostfile("Backup-Disk-2024/projects.old/Arc.arc", arc, "1997-05-06 07:08:10");
    // DOS dates start in 1980, so the 1970 stamp is expected as 1980-01-01.
    hostfile("Backup-Disk-2024/projects.old/deeper/x", "", "1970-01-01 00:00:00");
    hostfile("Backup-Disk-2024/projects.old/empty.arc", "", "1998-01-01 00:00:00");
    // The output goes beside the indexed folder, not into it, or it would be one more entry there.
    Run df = shell("df -B1 --output=size '" + path("Backup-Disk-2024") + "' | tail -1 >'" + path(".df") + "'");
    uint64_t size = std::stoull(bytes(".df")), total = std::min<uint64_t>(size, 0xffffffff);

    Run r = mkcat("index OUT.DIR Backup-Disk-2024");
    ASSERT_EQ(r.status, 0) << r.errors;
    // A file system of more than 4 GiB is stored capped, with a warning.
    std::string capped = "mkcat: Backup-Disk-2024: disk of " + std::to_string(size) + " bytes (";
    // Only the start of this warning is compared, because the space in use can change between df
    // and the run. Its line is then removed so that the rest can be matched exactly.
    if (size > total) {
        ASSERT_EQ(r.errors.substr(0, capped.size()), capped);
        r.errors.erase(0, r.errors.find('\n') + 1);
    }
    EXPECT_EQ(r.errors,
              "mkcat: Backup-Disk-2024: /.hidden: no 8.3 name for it, left out\n"
              "mkcat: Backup-Disk-2024: /longfilename.textile: listed as LONGFILE.TEX, which an earlier entry also "
              "stands for\n"
              "mkcat: Backup-Disk-2024: \\PROJECTS.OLD\\EMPTY.ARC: damaged archive (no end marker), listed as a plain "
              "file\n"
              "Backup-Disk-2024: BACKUP-DISK, 6 files, 2 subdirectories\n");
    load("C:\\OUT.DIR");
    std::string d = dump();
    // Free space on the host may change at any moment, so it is only held to be no more than the
    // total; the other fields are compared exactly.
    std::istringstream disk(d.substr(d.find("] ") + 2));
    uint64_t got_total, got_free;
    std::string rest;
    disk >> got_total >> got_free;
    std::getline(disk, rest);
    EXPECT_EQ(got_total, total);
    EXPECT_LE(got_free, total);
    EXPECT_EQ(rest, " 6 2 " + std::to_string(today()) + " N");
    // Entries follow the byte order of the host names, capitals first: Notes.txt comes before
    // longfilename.text.
    EXPECT_EQ(d.substr(d.find("0 \\\n")),
              "0 \\\n0 \\PROJECTS.OLD\n0 \\PROJECTS.OLD\\DEEPER\n" +
                  line("NOTES.TXT", packeddate(1995, 3, 4), packedtime(5, 6, 8), 5, 0, 0) +
                  line("LONGFILE.TEX", packeddate(1996, 1, 1), 0, 4, 0, 0) +
                  line("LONGFILE.TEX", packeddate(1996, 1, 1), 0, 5, 0, 0) +
                  line("ARC.ARC", packeddate(1997, 5, 6), packedtime(7, 8, 10), arc.size(), 0, 1) +
                  line("A.TXT", packeddate(1990, 1, 1), 0, 1, 0x8000, 3) +
                  line("EMPTY.ARC", packeddate(1998, 1, 1), 0, 0, 0, 1) +
                  line("X.", packeddate(1980, 1, 1), 0, 0, 0, 2));

    setenv("TALBRICK_DRIVES", ("A=" + path("Backup-Disk-2024")).c_str(), 1);
    dos_resetdrives();
    // LONGFILE.TEX must lead to the .text file, the earlier of the two that share the name, as the
    // warning says.
    const std::pair<const char*, const char*> found[] = {
        {"A:\\LONGFILE.TEX", "/longfilename.text"},
        {"A:\\NOTES.TXT", "/Notes.txt"},
        {"A:\\PROJECTS.OLD\\ARC.ARC", "/projects.old/Arc.arc"},
        {"A:\\PROJECTS.OLD\\DEEPER\\X", "/projects.old/deeper/x"},
    };
    for (const auto& [dosname, host] : found) EXPECT_EQ(dos_hostpath(dosname), path("Backup-Disk-2024") + host);
}

}   // namespace
