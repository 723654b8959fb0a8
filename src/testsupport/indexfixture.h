// Tests of mkcat index and add: real FAT images made with mkfs.fat and
// mtools, host folders, .ARC files from bytes the test writes, and the
// catalogue read back with the program's loader.
#pragma once

#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "testsupport/archivebytes.h"
#include "testsupport/catfixture.h"
#include "testsupport/hosttools.h"

// Bytes the tests write themselves (archivebytes.h has more).
namespace indexbytes {

// An .ARC member stored as it is (method 2): header, then the bytes.
inline std::string arcmember(const std::string& name, const std::string& data, uint16_t date, uint16_t time) {
    std::string field = name;
    field.resize(13, '\0');
    uint32_t size = static_cast<uint32_t>(data.size());
    return std::string{0x1a, 2} + field + le32(size) + le16(date) + le16(time) + le16(0) + le32(size) + data;
}
inline std::string arcend() { return std::string{0x1a, 0}; }

}   // namespace indexbytes

class IndexTest : public CatalogueTest {
  protected:
    // The images are made by mkfs.fat and filled by mtools.
    void SetUp() override {
        CatalogueTest::SetUp();
        SKIP_WITHOUT_TOOL("mkfs.fat", "dosfstools");
        SKIP_WITHOUT_TOOL("mcopy", "mtools");
    }

    struct Run {
        int status;
        std::string errors;   // what mkcat wrote on standard error
        long peak_kib = 0;    // measured(): its largest resident size
    };

    // Runs a shell command with TZ=UTC, so that host times and FAT times
    // agree, in a UTF-8 locale, as the tests write their host names (mtools
    // and xorriso read them by the locale, which a fresh machine may not
    // set), and mkfs.fat on the PATH; its standard error and exit status.
    // Exported, the settings reach every command of the line.
    Run shell(const std::string& command) const {
        std::string err = path(".stderr");
        std::string env = "export PATH=\"$PATH:/usr/sbin:/sbin\" TZ=UTC LC_ALL=C.UTF-8 MTOOLS_SKIP_CHECK=1; ";
        int status = std::system((env + command + " 2>'" + err + "'").c_str());
        Run r{WEXITSTATUS(status), bytes(".stderr")};
        std::remove(err.c_str());
        return r;
    }

    // Runs mkcat as a child of a small process that reads its peak
    // resident size with getrusage(RUSAGE_CHILDREN): a child of this test
    // binary would count the binary's own pages from before its exec.
    Run measured(const std::string& args) const {
        const char* program =
            "import resource, subprocess, sys\n"
            "status = subprocess.call(sys.argv[2:])\n"
            "open(sys.argv[1], \"w\").write(str(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))\n"
            "sys.exit(status)\n";
        Run r = shell("cd '" + dir + "' && python3 -c '" + program + "' .peak '" + MKCAT_PATH + "' " + args);
        r.peak_kib = std::stol("0" + bytes(".peak"));
        return r;
    }

    Run mkcat(const std::string& args) const { return shell("cd '" + dir + "' && '" + MKCAT_PATH + "' " + args); }

    // A formatted image of `kib` KiB; `options` go to mkfs.fat.
    void image(const std::string& name, const std::string& options, int kib) const {
        Run r = shell("mkfs.fat -C --invariant " + options + " '" + path(name) + "' " + std::to_string(kib) +
                      " >/dev/null");
        ASSERT_EQ(r.status, 0) << r.errors;
    }

    // A host file with its modification time ("1988-06-05 10:20:30" UTC).
    void hostfile(const std::string& name, const std::string& data, const std::string& when) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        putbytes(name, data);
        struct tm t = {};
        strptime(when.c_str(), "%Y-%m-%d %H:%M:%S", &t);
        struct utimbuf times;
        times.actime = times.modtime = timegm(&t);
        utime(path(name).c_str(), &times);
    }

    // Copies a file with its time into the image (`to` as ::/UTIL/X.COM).
    void copyin(const std::string& img, const std::string& data, const std::string& when, const std::string& to) const {
        hostfile(".copy", data, when);
        Run r = shell("mcopy -m -i '" + path(img) + "' '" + path(".copy") + "' '::" + to + "'");
        ASSERT_EQ(r.status, 0) << r.errors;
        std::remove(path(".copy").c_str());
    }

    void mkdirin(const std::string& img, const std::string& to) const {
        Run r = shell("mmd -i '" + path(img) + "' '::" + to + "'");
        ASSERT_EQ(r.status, 0) << r.errors;
    }

    // Where the first FAT, the root directory and cluster 2 start in an
    // image, from its boot sector.
    struct Layout {
        size_t fat, root, data, cluster;
        bool fat12;
    };
    static Layout layout(const std::string& img) {
        auto u8 = [&](size_t at) { return static_cast<size_t>(static_cast<uint8_t>(img[at])); };
        auto u16 = [&](size_t at) { return u8(at) | u8(at + 1) << 8; };
        size_t bps = u16(11), spc = u8(13), fatsectors = u16(22), rootsectors = (u16(17) * 32 + bps - 1) / bps;
        size_t total = u16(19) != 0 ? u16(19) : u16(32) | u16(34) << 16;
        size_t root = (u16(14) + u8(16) * fatsectors) * bps, data = root + rootsectors * bps;
        return Layout{u16(14) * bps, root, data, spc * bps, (total - data / bps) / spc < 4085};
    }
    static size_t clusterat(const Layout& l, uint32_t n) { return l.data + (n - 2) * l.cluster; }

    // The entry of cluster n in the first FAT, and setting it.
    static uint32_t getfat(const std::string& img, uint32_t n) {
        Layout l = layout(img);
        size_t at = l.fat + (l.fat12 ? n + n / 2 : n * 2);
        uint16_t word = static_cast<uint16_t>(static_cast<uint8_t>(img[at]) | static_cast<uint8_t>(img[at + 1]) << 8);
        return !l.fat12 ? word : n & 1 ? word >> 4 : word & 0xfff;
    }
    static void setfat(std::string& img, uint32_t n, uint32_t v) {
        Layout l = layout(img);
        if (!l.fat12) {
            img.replace(l.fat + n * 2, 2, indexbytes::le16(static_cast<uint16_t>(v)));
            return;
        }
        size_t at = l.fat + n + n / 2;
        uint16_t pair = static_cast<uint16_t>(static_cast<uint8_t>(img[at]) | static_cast<uint8_t>(img[at + 1]) << 8);
        pair = n & 1 ? static_cast<uint16_t>((pair & 0x000f) | v << 4) : static_cast<uint16_t>((pair & 0xf000) | v);
        img.replace(at, 2, indexbytes::le16(pair));
    }

    // Offset of the directory entry whose 11 name bytes are `name`, from `from`.
    static size_t entryat(const std::string& img, const std::string& name, size_t from) {
        size_t at = img.find(name, from);
        EXPECT_NE(at, std::string::npos) << name;
        return at;
    }
    static uint16_t firstcluster(const std::string& img, size_t entry) {
        return static_cast<uint16_t>(static_cast<uint8_t>(img[entry + 26]) | static_cast<uint8_t>(img[entry + 27])
                                                                                 << 8);
    }

    // The free bytes mtools reports for the image.
    long freebytes(const std::string& img) const {
        Run r = shell("mdir -i '" + path(img) + "' ::/ >'" + path(".mdir") + "'");
        std::string listing = bytes(".mdir"), digits;
        size_t end = listing.find(" bytes free");
        for (size_t i = listing.rfind('\n', end) + 1; i < end; ++i) {
            if (std::isdigit(static_cast<unsigned char>(listing[i]))) digits += listing[i];
        }
        return r.status == 0 && !digits.empty() ? std::stol(digits) : -1;
    }

    static uint16_t packeddate(int y, int m, int d) { return static_cast<uint16_t>((y - 1980) << 9 | m << 5 | d); }
    static uint16_t packedtime(int h, int m, int s) { return static_cast<uint16_t>(h << 11 | m << 5 | s / 2); }

    // A file line of dump().
    static std::string line(const std::string& name, uint16_t date, uint16_t time, uint32_t size, uint16_t disk,
                            uint16_t dir) {
        return name + " " + std::to_string(date) + " " + std::to_string(time) + " " + std::to_string(size) + " " +
               std::to_string(disk) + " " + std::to_string(dir) + " [none] [none]\n";
    }

    // The date mkcat, run by shell(), gives the disks it indexes today.
    static uint16_t today() {
        time_t now = std::time(nullptr);
        struct tm utc;
        gmtime_r(&now, &utc);
        return packeddate(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    }
};
