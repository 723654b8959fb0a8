// Listing tests: a catalogue loaded from a description, the printer
// profile in place, the start-up stamp fixed, and the report run from the
// menu's column count with the keys of its dialogs.
#pragma once

#include <filesystem>
#include <string>

#include "config/defaults.h"
#include "reports/filelist.h"
#include "reports/pageimage.h"
#include "reports/profile.h"
#include "select/sortkeys.h"
#include "testsupport/catfixture.h"
#include "testsupport/sourcetree.h"

class ListingTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        const uint8_t init[] = {2, 27, 64};
        const uint8_t deinit[] = {3, 27, 64, 12};
        std::copy(std::begin(init), std::end(init), profile.init);
        std::copy(std::begin(deinit), std::end(deinit), profile.deinit);
        profile.loaded = 1;
        stamp = {1988, 6, 5, 14, 5};
    }

    // Loads the description as C:\CAT.DIR.
    void catalogue(const std::string& description) {
        mkcat("CAT.DIR", description);
        load("C:\\CAT.DIR");
        ASSERT_EQ(::catalogue.loaded, 1);
    }

    // Runs the report of `kind` in n columns with the keys typed; every key
    // must be taken. Returns what the console showed.
    std::string report(int kind, unsigned n, const std::string& keys) {
        columns = static_cast<uint16_t>(n);
        console();
        type(keys + "#");
        filelist(kind);
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        return console();
    }

    // A golden report of src/reports/testdata/: lines that end in "|" end
    // in CR LF (the bar shows trailing blanks), a last line without it ends
    // without a line end, "^L" stands for a form feed, and leading "#" lines
    // say what the file shows. Returns the bytes the report must hold.
    static std::string golden(const std::string& name) {
        std::string text = read_golden(sourcefile("src/reports/testdata/" + name));
        std::string bytes;
        size_t at = 0;
        while (at < text.size() && text[at] == '#') at = text.find('\n', at) + 1;
        for (; at < text.size(); ++at) {
            if (text.compare(at, 2, "|\n") == 0) {
                bytes += "\r\n";
                ++at;
            } else if (text[at] == '\n') {
                continue;
            } else if (text.compare(at, 2, "^L") == 0) {
                bytes += '\f';
                ++at;
            } else {
                bytes += text[at];
            }
        }
        return bytes;
    }

    // The report bytes shown the way golden files write them.
    static std::string asgolden(const std::string& bytes) {
        std::string text;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes.compare(i, 2, "\r\n") == 0) {
                text += "|\n";
                ++i;
            } else if (bytes[i] == '\f') {
                text += "^L";
            } else {
                text += bytes[i];
            }
        }
        return text;
    }

  private:
    static std::string read_golden(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        EXPECT_FALSE(all.str().empty()) << file;
        return all.str();
    }
};
