// Catalogue tests: database files written by mkcat into a temporary folder
// that is drive C, tables for small limits, and the loader run on them.
#pragma once

#include <stdlib.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "dos/drives.h"
#include "testsupport/dialog.h"

class CatalogueTest : public DialogTest {
  protected:
    std::string dir;

    void SetUp() override {
        DialogTest::SetUp();
        char pattern[] = "/tmp/talbrick-cat-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        setenv("TALBRICK_DRIVES", ("C=" + dir).c_str(), 1);
        unsetenv("MRVLDIR");
        dos_resetdrives();
        conf.maxnf = 100;
        conf.maxnv = 20;
        conf.maxns = 40;
        ASSERT_EQ(alloccat(), 0);
    }

    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    // Writes the database `name` (in the folder of drive C) from a description.
    void mkcat(const std::string& name, const std::string& description) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::string command = std::string("'") + MKCAT_PATH + "' - '" + path(name) + "'";
        FILE* pipe = popen(command.c_str(), "w");
        ASSERT_NE(pipe, nullptr);
        std::fwrite(description.data(), 1, description.size(), pipe);
        ASSERT_EQ(pclose(pipe), 0) << description;
    }

    std::string bytes(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    void putbytes(const std::string& name, const std::string& data) const {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << data;
    }

    // Runs the loader on the DOS name without the name prompt; `keys` answer
    // its waits, and no key may be left over. Returns what the console showed.
    std::string load(const std::string& dosname, const std::string& keys = "") {
        dbname = core_strdup(dosname.c_str());
        dbname_given = 1;
        return run(keys);
    }

    // Runs the loader as the menu does, with the keys typed.
    std::string run(const std::string& keys) {
        console();
        type(keys + "#");
        getktz();
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        return plain(console());
    }

    // The whole catalogue as text, for comparing two loads.
    static std::string dump() {
        const Catalogue& c = catalogue;
        std::ostringstream out;
        out << c.nv << ' ' << c.ns << ' ' << c.nf << '\n';
        for (uint32_t i = 0; i < c.nv; ++i) {
            const DiskRecord& d = c.disks[i];
            out << '[' << d.volume << "] " << d.total << ' ' << d.free << ' ' << d.nfiles << ' ' << d.ndirs << ' '
                << d.indexed << ' ' << d.boot << '\n';
        }
        for (uint32_t i = 0; i < c.ns; ++i) out << c.diraux[i] << ' ' << c.dirnames[i] << '\n';
        for (uint32_t i = 0; i < c.nf; ++i) {
            const FileRecord& f = c.files[i];
            out << f.name << '.' << f.ext << ' ' << f.date << ' ' << f.time << ' ' << f.size << ' ' << f.disk << ' '
                << f.dir << " [" << (filecomment(f) ? filecomment(f) : "none") << "] ["
                << (filecategory(f) ? filecategory(f) : "none") << "]\n";
        }
        return out.str();
    }

    // Console output without the escape sequences of attributes and clears.
    static std::string plain(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
                i += 2;
                while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
                continue;
            }
            out.push_back(text[i]);
        }
        return out;
    }
};
