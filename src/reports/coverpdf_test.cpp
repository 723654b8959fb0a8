// Disk covers printed to a PDF file through a text-to-PDF filter on a
// printer that takes UTF-8: the PDF's text holds the box and the volumes.
#include "reports/listing.h"
#include "testsupport/hosttools.h"
#include "testsupport/labelsfixture.h"

namespace {

class CoverPdf : public PrintTest {
  protected:
    // A shell command's standard output.
    std::string output(const std::string& command) const {
        std::string out = path("command.out");
        EXPECT_EQ(std::system((command + " >'" + out + "'").c_str()), 0) << command;
        return bytes("command.out");
    }
};

TEST_F(CoverPdf, Utf8PrinterThroughAFilterGivesAPdfWithBoxCharactersAndVolumes) {
    SKIP_WITHOUT_TOOL("pango-view", "pango1.0-tools");
    SKIP_WITHOUT_TOOL("pdftotext", "poppler-utils");
    useprofile(ProfileValues{});
    usecatalogue(R"(
disk GAMES total=362496 free=40960 date=1988-07-04
file ROGUE.EXE 104448 1986-02-11
disk TOOLS total=362496 free=100000 date=1989-03-02
file LIST.COM 9000 1987-05-12
)");
    std::string pdf = path("COVERS.PDF");
    setenv("TALBRICK_PRNCODE", "utf-8", 1);
    setenv("TALBRICK_PRN", ("|tr '\\f' '\\n' | pango-view -q --font=Monospace -o '" + pdf + "' /dev/stdin").c_str(), 1);
    columns = 2;
    report("\r\rP\r ", [] {
        if (getprinter() == 0) filelist(kCovers);
    });
    std::string text = output("pdftotext -layout '" + pdf + "' -");
    for (const char* shown : {"┌───", "───┐", "│", "└───", "───┘", "GAMES", "TOOLS", "ROGUE    EXE", "LIST     COM"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " not in:\n" << text;
    }
    EXPECT_EQ(text.find("\xc4"), std::string::npos);   // no PC byte left as it was
}

}  // namespace
