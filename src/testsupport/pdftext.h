// prn2pdf tests: PDFs read back with poppler's tools (pdftotext, pdfinfo,
// pdffonts, pdftoppm) in a temporary folder; skipped where they are
// missing.
#pragma once

#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// A word as pdftotext -bbox finds it, in points from the page's top left.
struct PdfWord {
    std::string text;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};

// A page rendered in shades of grey, 0 black to 255 white.
struct GreyImage {
    int width = 0, height = 0;
    std::string pixels;   // rows top to bottom

    bool dark(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && static_cast<unsigned char>(pixels[y * width + x]) < 128;
    }
};

class PdfTest : public testing::Test {
  protected:
    std::string dir;

    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"}) {
            if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0) {
                GTEST_SKIP() << tool << " is not installed (poppler-utils): the PDFs cannot be read back";
            }
        }
        char pattern[] = "/tmp/prn2pdf-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }

    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    void putbytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string bytes(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // The standard output of a shell command, which must succeed.
    std::string output(const std::string& command) const {
        int status = std::system((command + " >'" + path("command.out") + "'").c_str());
        EXPECT_EQ(status, 0) << command;
        return bytes("command.out");
    }

    // The text of each page, laid out as on the page (pdftotext -layout).
    std::vector<std::string> page_texts(const std::string& pdf) const {
        std::string text = output("pdftotext -layout '" + pdf + "' -");
        std::vector<std::string> pages;
        for (size_t at = 0, ff; (ff = text.find('\f', at)) != std::string::npos; at = ff + 1) {
            pages.push_back(text.substr(at, ff - at));
        }
        return pages;
    }

    // The words of each page with their boxes (pdftotext -bbox).
    std::vector<PdfPage> page_words(const std::string& pdf) const {
        std::istringstream lines(output("pdftotext -bbox '" + pdf + "' -"));
        static const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
        // A box may begin above the page: the font's line above its capitals.
        static const std::regex word(
            R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">(.*)</word>)re");
        std::vector<PdfPage> pages;
        std::smatch m;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, m, page)) pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
            if (std::regex_search(line, m, word) && !pages.empty()) {
                pages.back().words.push_back(
                    {unescape(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
            }
        }
        return pages;
    }

    // What pdfinfo says on its line `field` ("Pages", "Page size").
    std::string info(const std::string& pdf, const std::string& field) const {
        std::istringstream lines(output("pdfinfo '" + pdf + "'"));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(field + ":", 0) == 0) return line.substr(line.find_first_not_of(' ', field.size() + 1));
        }
        return "";
    }

    // The names of the fonts embedded, one a line (pdffonts).
    std::string fonts(const std::string& pdf) const { return output("pdffonts '" + pdf + "' | tail -n +3"); }

    // Page 1 at `dpi` dots per inch.
    GreyImage first_page_image(const std::string& pdf, int dpi) const {
        output("pdftoppm -gray -r " + std::to_string(dpi) + " -f 1 -l 1 -singlefile '" + pdf + "' '" + path("page") +
               "'");
        std::istringstream in(bytes("page.pgm"));
        std::string magic;
        int maxval = 0;
        GreyImage image;
        in >> magic >> image.width >> image.height >> maxval;
        in.get();
        EXPECT_EQ(magic, "P5");
        image.pixels.resize(static_cast<size_t>(image.width) * image.height);
        in.read(image.pixels.data(), static_cast<std::streamsize>(image.pixels.size()));
        return image;
    }

  private:
    static std::string unescape(std::string text) {
        for (auto [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
            for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), c);
        }
        return text;
    }
};
