// mkcat index of ImageDisk images, converted in the test from floppies
// that mkfs.fat made: the same catalogue as the raw image, sectors that
// could not be read as zeros with a warning, and faults naming the track.
#include "testsupport/imdbytes.h"
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;
using namespace imdbytes;

class MkcatImd : public IndexTest {
  protected:
    // Where the bytes stand in the raw image of 9 sectors a track, 2 heads.
    static Marked sectorof(const std::string& raw, const std::string& bytes, uint8_t type) {
        uint32_t sector = static_cast<uint32_t>(raw.find(bytes) / 512);
        return Marked{sector / 18, sector / 9 % 2, sector % 9 + 1, type};
    }
};

TEST_F(MkcatImd, FloppyImageGivesTheCatalogueOfItsRawImageWithUnreadSectorsAsZero) {
    image("DISK.IMG", "-n IMDDISK", 360);
    std::string arc = arcmember("PKXARC.COM", std::string(600, 'p'), packeddate(1987, 11, 30), 0) + arcend();
    std::string bad = arcmember("LOST.COM", std::string(600, 'l'), packeddate(1987, 11, 30), 0) + arcend();
    copyin("DISK.IMG", "hello", "1988-06-05 10:20:30", "/README.TXT");
    mkdirin("DISK.IMG", "/UTIL");
    copyin("DISK.IMG", arc, "1988-02-01 12:00:00", "/UTIL/TOOLS.ARC");
    copyin("DISK.IMG", bad, "1988-02-01 12:00:00", "/UTIL/BAD.ARC");
    std::string raw = bytes("DISK.IMG");
    // The first sector of BAD.ARC unavailable, the last two of the disk
    // (free) with an error and unavailable, the boot sector's data deleted.
    std::vector<std::string> tracks =
        imdtracks(raw, true, {sectorof(raw, bad, 0), {39, 1, 8, 5}, {39, 1, 9, 0}, {0, 0, 1, 3}});
    tracks[41] = imdtrack(20, 1, 2, "", "");   // a free track read without sectors
    std::string imd = imdheader();
    for (const std::string& t : tracks) imd += t;
    putbytes("DISK.IMD", imd);

    Run r = mkcat("index RAW.DIR DISK.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    load("C:\\RAW.DIR");
    // The same, but for the member of BAD.ARC.
    std::string expected = dump();
    size_t lost = expected.find("LOST.COM ");
    expected.erase(lost, expected.find('\n', lost) + 1 - lost);
    expected.replace(0, expected.find('\n'), "1 2 " + std::to_string(catalogue.nf - 1));
    r = mkcat("index IMD.DIR DISK.IMD");
    ASSERT_EQ(r.status, 0) << r.errors;
    Marked unread = sectorof(raw, bad, 0);
    EXPECT_EQ(r.errors, "mkcat: DISK.IMD: cylinder " + std::to_string(unread.cylinder) + " head " +
                            std::to_string(unread.head) + " sector " + std::to_string(unread.sector) +
                            ": unavailable, read as zero\n"
                            "mkcat: DISK.IMD: cylinder 39 head 1 sector 9: unavailable, read as zero\n"
                            "mkcat: DISK.IMD: cylinder 39 head 1 sector 8: data error, read as zero\n"
                            "mkcat: DISK.IMD: 1 track not in the image, read as zero\n"
                            "mkcat: DISK.IMD: \\UTIL\\BAD.ARC: damaged archive (no header marker at offset 0), listed "
                            "as a plain file\n"
                            "DISK.IMD: IMDDISK, 3 files, 1 subdirectory\n");
    load("C:\\IMD.DIR");
    EXPECT_EQ(dump(), expected);
}

// A track of nine sectors numbered as given, each compressed to a zero.
std::string track(uint8_t cylinder, uint8_t head, const std::string& numbers, uint8_t code = 2) {
    std::string records;
    for (size_t i = 0; i < numbers.size(); ++i) records += std::string("\x02\x00", 2);
    return imdtrack(cylinder, head, code, numbers, records);
}

TEST_F(MkcatImd, FaultsOfTheImageAreRefusedNamingTheTrack) {
    const std::string nine = "\1\2\3\4\5\6\7\x08\x09", header = imdheader(), first = track(0, 0, nine);
    std::string mode = first, records = first;
    mode[0] = 6;
    records[5 + 9] = 9;
    auto at = [&](size_t n) { return std::to_string(header.size() + n); };   // offsets from the first track
    const std::pair<std::string, std::string> cases[] = {
        {"", "not an ImageDisk image: no IMD header"},
        {"IMD 1.18: no end", "not an ImageDisk image: no end to its comment"},
        {header + track(0, 0, ""), "no track holds sectors"},
        {header + first.substr(0, 4), "track at offset " + at(0) + ": cut short at offset " + at(4)},
        {header + first.substr(0, 20), "cylinder 0 head 0: cut short at offset " + at(20)},
        {header + mode, "cylinder 0 head 0: unknown mode 6"},
        {header + track(0, 2, nine), "cylinder 0 head 2: a disk has heads 0 and 1"},
        {header + track(0, 0, nine, 7), "cylinder 0 head 0: unknown sector size code 7"},
        {header + records, "cylinder 0 head 0: unknown sector record 9"},
        {header + first + track(0, 1, nine.substr(0, 8)),
         "cylinder 0 head 1: 8 sectors of 512 bytes, where the first track has 9 of 512"},
        {header + first + track(0, 1, nine, 3),
         "cylinder 0 head 1: 9 sectors of 1024 bytes, where the first track has 9 of 512"},
        {header + first + track(0, 1, "\1\2\3\4\5\6\7\x08\x0a"), "cylinder 0 head 1: sector 10 out of range 1 to 9"},
        {header + first + track(0, 1, "\1\2\3\4\5\6\7\x08\x03"), "cylinder 0 head 1: sector 3 twice"},
        {header + first + track(0, 0, nine), "cylinder 0 head 0: a second time"},
    };
    for (const auto& [imd, why] : cases) {
        SCOPED_TRACE(why);
        putbytes("BAD.IMD", imd);
        Run r = mkcat("index OUT.DIR BAD.IMD");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.errors, "mkcat: BAD.IMD: " + why + "\n");
    }
}

// Disks of the largest geometry the format allows (255 sectors of 8 KiB,
// up to cylinder 255 of head 1) in a file of a few tracks of compressed
// sectors: read where they stand, never laid out whole.
TEST_F(MkcatImd, LargeGeometriesOfSmallFilesAreReadInBoundedMemory) {
    std::string numbers, records;
    for (int n = 1; n <= 255; ++n) {
        numbers += static_cast<char>(n);
        records += std::string("\x02\xf6", 2);
    }
    const std::string far = imdtrack(255, 1, 6, numbers, records), near = imdtrack(0, 0, 6, numbers, records);
    const std::pair<std::string, std::string> cases[] = {
        {imdheader() + far, "not a FAT12 or FAT16 image: bad sector size 0"},
        {imdheader() + near + far, "not a FAT12 or FAT16 image: bad sector size 63222"},
    };
    for (const auto& [imd, why] : cases) {
        SCOPED_TRACE(why);
        putbytes("BIG.IMD", imd);
        Run r = measured("index OUT.DIR BIG.IMD");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.errors, "mkcat: BIG.IMD: " + why + "\n");
        EXPECT_LT(r.peak_kib, 100 * 1024);
    }
}

}   // namespace
