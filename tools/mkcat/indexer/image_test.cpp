// mkcat index on damaged and foreign images: each refused or taken with a
// warning that names the image and the fault, in bounded memory.
#include <functional>

#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

// Each builder returns the bytes of an image, so a test can alter them and write them out under
// another name. The clusters of an image made by the tools are looked up where a test depends on
// them; hugedisk() writes its boot sector, FAT and root directory field by field instead.
class MkcatImage : public IndexTest {
  protected:
    // A 1.44 MB floppy labelled DAMAGE: A.TXT and B.TXT of two clusters,
    // T.ARC of three, and D1 (holding F.TXT) and D2 of one each.
    std::string floppy() {
        image("GOOD.IMG", "-n DAMAGE", 1440);
        copyin("GOOD.IMG", std::string(1000, 'a'), "1990-01-01 00:00:00", "/A.TXT");
        copyin("GOOD.IMG", std::string(1000, 'b'), "1990-01-01 00:00:00", "/B.TXT");
        copyin("GOOD.IMG", arcmember("M.DAT", std::string(1200, 'm'), 1, 2) + arcend(), "1990-01-01 00:00:00",
               "/T.ARC");
        mkdirin("GOOD.IMG", "/D1");
        mkdirin("GOOD.IMG", "/D2");
        copyin("GOOD.IMG", "f", "1990-01-01 00:00:00", "/D1/F.TXT");
        return bytes("GOOD.IMG");
    }

    // A FAT16 disk of 32 KiB clusters claiming 2 GB, cut after its root
    // folder LOOP, whose chain is made 2 -> 3 -> 2.
    std::string fat16loop() {
        image("LOOP.IMG", "-F 16 -s 64 -f 1 -r 512 -a", 2096000);
        mkdirin("LOOP.IMG", "/LOOP");
        // Shortened on the host first, so that bytes() does not bring the claimed 2 GB into
        // memory. The 1 MiB left still holds the FAT, the root directory and clusters 2 and 3.
        std::filesystem::resize_file(path("LOOP.IMG"), 1 << 20);
        std::string img = bytes("LOOP.IMG");
        Layout l = layout(img);
        // Clusters 2 and 3 are all the data that stays. Once both entries below are set,
        // readtotals finds 3 as the last cluster in use and does not refuse the image as cut
        // short, so the walk gets as far as the loop.
        img.resize(clusterat(l, 4));
        setfat(img, 2, 3);
        setfat(img, 3, 2);
        return img;
    }

    // A FAT16 disk of 512-byte clusters whose subdirectory D has a chain
    // of 4097 clusters, 65552 entries.
    std::string longdirectory() {
        // One-sector clusters on 2560 KiB leave room for a chain of 4097 in a small image.
        image("LONG.IMG", "-F 16 -s 1", 2560);
        mkdirin("LONG.IMG", "/D");
        std::string img = bytes("LONG.IMG");
        uint16_t d = firstcluster(img, entryat(img, "D          ", layout(img).root));
        // A 512-byte cluster holds 16 entries, so 65536 entries fill 4096 clusters, the most that
        // walksubdir asks follow for. Clusters d to d + 4095 each point to the next and d + 4096
        // ends the chain, one cluster past that limit.
        for (uint32_t n = d; n < d + 4096u; ++n) setfat(img, n, n + 1);
        setfat(img, d + 4096u, 0xffff);
        return img;
    }

    // A FAT16 disk of 65000 clusters of 512 KiB (128 sectors of 4096
    // bytes), one FAT, and A.TXT in cluster 2, after which the image ends.
    static std::string hugedisk() {
        // The FAT's 32 * 4096 bytes hold 65536 entries of 16 bits, enough for 65000 clusters and
        // the two reserved entries.
        const uint32_t bps = 4096, fatsectors = 32, rootsectors = 4, clusters = 65000;
        // Boot sector, FAT, root directory and one cluster: (37 + 128) * 4096 = 675840 bytes, the
        // end that the warning names.
        std::string img(bps * (1 + fatsectors + rootsectors) + bps * 128, '\0');
        img.replace(11, 2, le16(bps));
        img[13] = static_cast<char>(128);
        img.replace(14, 2, le16(1));
        img[16] = 1;
        img.replace(17, 2, le16(rootsectors * bps / 32));
        img[21] = static_cast<char>(0xf8);
        img.replace(22, 2, le16(fatsectors));
        // The 8320037 sectors do not fit the 16-bit count at offset 19, which stays zero so that
        // this 32-bit one is used.
        img.replace(32, 4, le32(1 + fatsectors + rootsectors + clusters * 128));
        // Entries 0 and 1 are reserved; entry 2 is FFFFh, which ends the chain of A.TXT after one
        // cluster.
        img.replace(bps, 6, "\xf8\xff\xff\xff\xff\xff");
        size_t root = bps * (1 + fatsectors);
        // The 14 zero bytes bring the first cluster to offset 26 and the size to 28, where
        // takeentry reads them.
        img.replace(root, 32, "A       TXT\x20" + std::string(14, '\0') + le16(2) + le32(5));
        img.replace(root + rootsectors * bps, 5, "hello");
        return img;
    }
};

// A row of the table: how its image is made, and what the run must then return and print.
struct Damage {
    const char* what;
    // Gets the sound floppy; rows that need a different disk ignore it.
    std::function<std::string(const std::string& good)> make;
    int status;
    // The whole error output, compared exactly; with status 0 it ends in the summary line.
    std::string errors;
    std::string disk = "";   // the start of the disk's line in the catalogue, when the row checks it
};

TEST_F(MkcatImage, DamagedImagesAreRefusedOrTakenWithAWarningNamingTheFault) {
    const std::string good = floppy();
    const Layout l = layout(good);
    auto first = [&](const char* name) { return firstcluster(good, entryat(good, name, l.root)); };
    const uint16_t a = first("A       TXT"), b = first("B       TXT"), t = first("T       ARC");
    const uint16_t d1 = first("D1         "), d2 = first("D2         ");
    // The entry of F.TXT stands in D1's cluster, not in the root directory. One row cuts the image
    // right after this cluster, so it has to be the last one in use.
    const uint16_t f = firstcluster(good, entryat(good, "F       TXT", clusterat(l, d1)));
    // The second clusters of both files. T.ARC needs three, so with t2 pointing back to t the
    // third step meets the chain's own start. With b pointing to a2, B.TXT runs into a cluster
    // that A.TXT, earlier in the directory, has already taken.
    const uint32_t a2 = getfat(good, a), t2 = getfat(good, t);
    const size_t bsize = entryat(good, "B       TXT", l.root) + 28;
    // Takes the image by value, so the sound floppy is unchanged for the next row.
    auto fat = [](std::string img, uint32_t n, uint32_t v) {
        setfat(img, n, v);
        return img;
    };
    // The four are A.TXT, B.TXT, T.ARC and F.TXT; the archive member M.DAT is not counted as a
    // file.
    const std::string listed = "BAD.IMG: DAMAGE, 4 files, 2 subdirectories\n";
    const Damage cases[] = {
        {"the FAT16 loop", [&](const std::string&) { return fat16loop(); }, 1,
         "mkcat: BAD.IMG: \\LOOP: cluster chain runs in a loop\n"},
        {"the looping .ARC", [&](const std::string& g) { return fat(g, t2, t); }, 1,
         "mkcat: BAD.IMG: \\T.ARC: cluster chain runs in a loop\n"},
        {"files sharing a tail", [&](const std::string& g) { return fat(g, b, a2); }, 0,
         "mkcat: BAD.IMG: \\B.TXT: cross-linked with \\A.TXT at cluster " + std::to_string(a2) +
             ", not followed from there\n" + listed},
        {"subdirectories sharing a tail", [&](const std::string& g) { return fat(g, d2, d1); }, 0,
         "mkcat: BAD.IMG: \\D2: cross-linked with \\D1 at cluster " + std::to_string(d1) +
             ", not followed from there\n" + listed},
        {"a file whose chain ends early", [&](const std::string& g) { return fat(g, a, 0xfff); }, 0,
         "mkcat: BAD.IMG: \\A.TXT: cluster chain shorter than the file\n" + listed},
        {"a directory of more than 65536 entries", [&](const std::string&) { return longdirectory(); }, 1,
         "mkcat: BAD.IMG: \\D: directory of more than 65536 entries\n"},
        {"the cut image", [](const std::string& g) { return g.substr(0, 20000); }, 1,
         "mkcat: BAD.IMG: image cut short at 20000 of its 1474560 bytes\n"},
        {"an image ending after its last cluster in use",
         [&](const std::string& g) { return g.substr(0, clusterat(l, f + 1)); }, 0,
         "mkcat: BAD.IMG: image ends at " + std::to_string(clusterat(l, f + 1)) +
             " of its 1474560 bytes, after its last cluster in use\n" + listed},
        {"255 FATs",
         [](std::string g) {
             g[16] = static_cast<char>(255);
             return g;
         },
         1, "mkcat: BAD.IMG: not a FAT12 or FAT16 image: 255 FATs\n"},
        {"the huge size", [&](std::string g) { return g.replace(bsize, 4, le32(0xfffffff0)); }, 0,
         "mkcat: BAD.IMG: \\B.TXT: size 4294967280 is larger than the disk, listed with the 1024 bytes of its "
         "clusters\n" +
             listed},
        {"an empty file", [](const std::string&) { return std::string(); }, 1,
         "mkcat: BAD.IMG: not a FAT12 or FAT16 image: the file is empty\n"},
        {"a disk of more than 4 GiB", [](const std::string&) { return hugedisk(); }, 0,
         "mkcat: BAD.IMG: image ends at 675840 of its 34078871552 bytes, after its last cluster in use\n"
         "mkcat: BAD.IMG: disk of 34078720000 bytes (524288 in use) stored as 4294967295 bytes, 4294443007 free\n"
         "BAD.IMG: BAD, 1 file, 0 subdirectories\n",
         "[BAD        ] 4294967295 4294443007 1 0"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        putbytes("BAD.IMG", c.make(good));
        // A catalogue left by the row before would hide whether this run wrote one.
        std::filesystem::remove(path("OUT.DIR"));
        Run r = measured("index OUT.DIR BAD.IMG");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.errors, c.errors);
        EXPECT_EQ(std::filesystem::exists(path("OUT.DIR")), c.status == 0);
        // Rows claim disks of 2 GB and 34 GB, so staying under 100 MiB shows that memory does not
        // grow with the size the boot sector states.
        EXPECT_LT(r.peak_kib, 100 * 1024);
        if (c.disk.empty()) continue;
        load("C:\\OUT.DIR");
        std::string d = dump();
        // Compares only the start of the disk's line, as the date follows. The total is capped at
        // 4294967295 and the free bytes are that less the 524288 in use, 4294443007.
        EXPECT_EQ(d.substr(d.find('['), c.disk.size()), c.disk);
    }
}

// An image padded past its disk (as some imaging tools pad) is read as far
// as its boot sector declares the disk: the same catalogue, a warning, and
// none of the padding read.
TEST_F(MkcatImage, AnImagePaddedPastItsDiskIsReadAsFarAsTheDiskWithAWarning) {
    putbytes("PAD.IMG", floppy());
    Run r = mkcat("index GOOD.DIR PAD.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    load("C:\\GOOD.DIR");
    std::string good = dump();
    std::filesystem::resize_file(path("PAD.IMG"), uint64_t{4} << 30);
    r = measured("index PAD.DIR PAD.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors,
              "mkcat: PAD.IMG: the disk ends at 1474560 of the image's 4294967296 bytes, the rest is ignored\n"
              "PAD.IMG: DAMAGE, 4 files, 2 subdirectories\n");
    EXPECT_LT(r.peak_kib, 100 * 1024);
    load("C:\\PAD.DIR");
    EXPECT_EQ(dump(), good);
}

// A subdirectory name of the PC set keeps ASCII only, as the catalogue
// stores subdirectory names; its files keep theirs.
TEST_F(MkcatImage, SubdirectoryNamesOutsideAsciiGetTheirPlainLetters) {
    image("PC.IMG", "-n PC", 360);
    mkdirin("PC.IMG", "/CAFÉ");
    copyin("PC.IMG", "x", "1990-01-01 00:00:00", "/CAFÉ/ÉTÉ.TXT");
    Run r = mkcat("index OUT.DIR PC.IMG");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "mkcat: PC.IMG: \\CAFÉ: listed as \\CAFE (É as E)\nPC.IMG: PC, 1 file, 1 subdirectory\n");
    load("C:\\OUT.DIR");
    std::string d = dump();
    // É is 90h in the PC set, which the file name keeps. The last 1 is the index of \CAFE in the
    // folder list, where the root is 0.
    EXPECT_EQ(d.substr(d.find("0 \\\n")),
              "0 \\\n0 \\CAFE\n" + line("\x90T\x90.TXT", packeddate(1990, 1, 1), 0, 1, 0, 1));
}

}   // namespace
