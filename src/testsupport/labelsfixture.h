// Label and cover tests: a printer profile and a catalogue written into the
// temporary drive C, the report run with the keys typed, and the expected
// bytes of its output read from testdata/.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dos/keyboard.h"
#include "reports/profile.h"
#include "select/sortkeys.h"
#include "testsupport/catfixture.h"
#include "testsupport/sourcetree.h"
#include "testsupport/tempdrive.h"

// The twenty values of a profile, as the value lines write them.
struct ProfileValues {
    std::string labelid = "";
    std::string init = "27,64", labelinit = "27,64,27,50", coverinit = "27,15", deinit = "27,64";
    int lm = 0, lc = 2, lw = 35, ls = 5, ll = 9, lp = 8;
    int cm = 2, cwidth = 80, clength = 14;
    std::string advance = "12";
    int side = 179, top = 196, ul = 218, ur = 191, bl = 192, br = 217;

    std::string text() const {
        std::vector<std::string> v = {init, labelinit, coverinit, deinit};
        for (int n : {lm, lc, lw, ls, ll, lp, cm, cwidth, clength}) v.push_back(std::to_string(n));
        v.push_back(advance);
        for (int n : {side, top, ul, ur, bl, br}) v.push_back(std::to_string(n));
        std::string out = "Test profile\n----\nPrinter name\nTest printer\nLabel id\n" + labelid + "\n";
        for (const std::string& value : v) out += "field\n" + value + "\n";
        return out;
    }
};

class PrintTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        unsetenv("KTZPRINT");
        setenv("TALBRICK_PRN", path("PRINTER.OUT").c_str(), 1);
    }

    void useprofile(const ProfileValues& values) const { putbytes("KTZPRINT.DEF", values.text()); }

    void usecatalogue(const std::string& description) {
        mkcat("TEST.DIR", description);
        load("C:\\TEST.DIR");
        ASSERT_GT(catalogue.nf, 0) << description;
    }

    // Runs the report with the keys typed; no key may be left over.
    // Returns what the console showed, without attribute sequences.
    std::string report(const std::string& keys, const std::function<void()>& run) {
        console();
        type(keys + "#");
        run();
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        return plain(console());
    }

    // A waiting message, on one line of an 80-column screen with its
    // " - hit any key".
    static void expectmessage(const std::string& shown, const std::string& text) {
        const std::string line = text + " - hit any key";
        size_t at = shown.find(line);
        ASSERT_NE(at, std::string::npos) << shown;
        size_t start = shown.rfind('\n', at);
        EXPECT_LT(at + line.size() - (start == std::string::npos ? 0 : start + 1), 80u) << line;
    }

    static std::string golden(const std::string& name) {
        std::string bytes = read_host_file(sourcefile("src/reports/testdata/" + name));
        EXPECT_FALSE(bytes.empty()) << name;
        return bytes;
    }

    // Profile, all disks, a disk file with headers and (when asked) margin.
    static std::string tofile(const std::string& name, bool margin_asked) {
        return "\r\rD" + name + "\rY" + (margin_asked ? "Y" : "");
    }
};
