// The prn2pdf command: its input and output, options, and what it says
// about streams it cannot print, files it cannot read or write, and
// commands the printer does not know.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <random>

#include "testsupport/escp.h"
#include "testsupport/pdftext.h"

namespace {

using namespace std::literals;

// Runs the built program through the shell and keeps its exit status and messages for the tests to
// compare. Streams and PDFs are named files reached through path, putbytes and bytes.
class Prn2pdf : public PdfTest {
  protected:
    std::string errors;   // what the last run wrote on standard error

    // prn2pdf run by the shell with `arguments` (quoted as needed), in
    // the environment with the `settings` ("NAME=value ...") and its
    // standard error collected; the exit status.
    int prn2pdf(const std::string& arguments, const std::string& settings = "") {
        // The settings stand first, so they may be assignments for this command or, ending in a
        // semicolon, commands run before it in the same shell. The redirection of errors comes
        // last and leaves standard output to the arguments.
        std::string command =
            settings + " '" + std::string(PRN2PDF_PATH) + "' " + arguments + " 2>'" + path("errors") + "'";
        int status = std::system(command.c_str());
        errors = bytes("errors");
        // system gives a wait status, not an exit status; -1 stands for a shell that did not exit
        // normally and matches no expected status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int print(const std::string& stream, const std::string& arguments = "") {
        putbytes("in.prn", stream);
        return prn2pdf(arguments + " -o '" + path("out.pdf") + "' '" + path("in.prn") + "'");
    }
};

TEST_F(Prn2pdf, ReadsAFileOrStandardInputAndWritesAFileOrStandardOutput) {
    putbytes("in.prn", "page one\fpage two\f");
    const std::string in = "'" + path("in.prn") + "'", out = "'" + path("out.pdf") + "'";
    for (const std::string& arguments : {"-o " + out + " " + in, "-o " + out + " < " + in, "-o " + out + " - < " + in,
                                         in + " > " + out, "< " + in + " > " + out, "-o - " + in + " > " + out}) {
        // Without this a PDF left by the round before could pass for this one's.
        std::filesystem::remove(path("out.pdf"));
        ASSERT_EQ(prn2pdf(arguments), 0) << arguments << "\n" << errors;
        EXPECT_EQ(errors, "") << arguments;
        EXPECT_EQ(page_texts(path("out.pdf")), (std::vector<std::string>{"page one\n", "page two\n"})) << arguments;
    }
}

TEST_F(Prn2pdf, PaperIsLetterOrA4) {
    // A point is 1/72 inch: letter is 8.5 by 11 inches, so 612 by 792, and A4 is 210 mm wide, 210
    // / 25.4 * 72 = 595.276.
    for (auto [option, size] : {std::pair{"", "612 x 792 pts (letter)"},
                                {"--paper letter", "612 x 792 pts (letter)"},
                                {"--paper a4", "595.276 x 841.89 pts (A4)"},
                                {"--paper=a4", "595.276 x 841.89 pts (A4)"}}) {
        ASSERT_EQ(print("A", option), 0) << errors;
        EXPECT_EQ(info(path("out.pdf"), "Page size"), size) << option;
    }
}

TEST_F(Prn2pdf, Utf8StreamsOnlyWithTheOption) {
    // The last byte, B3h, is not valid UTF-8 by itself but is the upright line in code page 437.
    // Both runs expect it as that line, so a stray byte falls back to the code page even with the
    // option.
    const std::string stream = esc("@") + "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90 caf\xc3\xa9 \xb3";
    ASSERT_EQ(print(stream, "--utf-8"), 0) << errors;
    EXPECT_EQ(page_texts(path("out.pdf")), std::vector<std::string>{"┌─┐ café │\n"});
    ASSERT_EQ(print(stream), 0) << errors;
    EXPECT_EQ(page_texts(path("out.pdf")), std::vector<std::string>{"ΓöîΓöÇΓöÉ caf├⌐ │\n"});
}

TEST_F(Prn2pdf, StreamThatPrintsNothingWritesNoPdf) {
    // A PDF already there shows that the run stops before the output is touched.
    putbytes("out.pdf", "kept");
    for (const std::string& nothing : {""s, "\f"s, esc("@") + "\x0f" + esc("0") + "\r\n   \f" + esc("@")}) {
        EXPECT_EQ(print(nothing), 1);
        EXPECT_EQ(errors, "prn2pdf: the stream prints nothing; no PDF written\n");
        EXPECT_EQ(bytes("out.pdf"), "kept");
    }
}

TEST_F(Prn2pdf, UnknownCommandsAreNamedOnceWithTheirOffset) {
    // A is at offset 0, the first ESC at 1 and its z at 2, B at 3, the next ESC at 4. The second
    // ESC z, at 7, is not reported, as 7Ah has been named already.
    ASSERT_EQ(print("A" + esc("zB") + esc("(C") + esc("zD")), 0);
    EXPECT_EQ(errors,
              "prn2pdf: offset 1: unknown command ESC 7Ah, skipped here and after\n"
              "prn2pdf: offset 4: unknown command ESC 28h, skipped here and after\n");
    EXPECT_EQ(page_texts(path("out.pdf")), std::vector<std::string>{"ABCD\n"});
}

TEST_F(Prn2pdf, FilesThatCannotBeReadOrWrittenAreNamed) {
    struct Case {
        std::string arguments, message;
    };
    putbytes("in.prn", "text");
    const std::string in = " '" + path("in.prn") + "'";
    putbytes("linked.pdf", "old");
    // Putting a new file in place of linked.pdf would leave other.pdf with the old text, so the
    // program refuses.
    std::filesystem::create_hard_link(path("linked.pdf"), path("other.pdf"));
    // /dev/full fails each write with no space left. The escape byte in a file name must be shown
    // as ^[ so that it cannot act on the terminal.
    const Case cases[] = {
        {"'" + path("none.prn") + "'", "prn2pdf: cannot read " + path("none.prn") + ": No such file or directory\n"},
        {"'" + path("a\x1b[2J.prn") + "'",   // the name shown as text
         "prn2pdf: cannot read " + path("a^[[2J.prn") + ": No such file or directory\n"},
        {"-o /dev/full" + in, "prn2pdf: cannot write /dev/full: No space left on device\n"},
        {in + " > /dev/full", "prn2pdf: cannot write standard output: No space left on device\n"},
        {"-o '" + path("no/such.pdf") + "'" + in,
         "prn2pdf: cannot write " + path("no/such.pdf") + ": No such file or directory\n"},
        {"-o '" + path("linked.pdf") + "'" + in, "prn2pdf: cannot write " + path("linked.pdf") +
                                                     ": it has other links, which a new file would be split from\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prn2pdf(c.arguments), 1) << c.arguments;
        EXPECT_EQ(errors, c.message);
    }
}

// A file system too small for the new PDF (here a file size limit, with
// SIGXFSZ ignored so that the write fails as on a full disk).
TEST_F(Prn2pdf, APdfThatCannotBeWrittenWholeLeavesTheOldOne) {
    std::string stream;
    for (int page = 0; page < 200; ++page) stream += "page " + std::to_string(page) + "\f";
    putbytes("in.prn", stream);
    putbytes("old.pdf", "the old PDF, byte for byte");
    std::string out = "'" + path("old.pdf") + "' '" + path("in.prn") + "'";
    // The limit and the ignored signal are set in the shell and inherited by prn2pdf.
    EXPECT_EQ(prn2pdf("-o " + out, "trap '' XFSZ; ulimit -f 8;"), 1);
    EXPECT_EQ(errors, "prn2pdf: cannot write " + path("old.pdf") + ": File too large\n");
    EXPECT_EQ(bytes("old.pdf"), "the old PDF, byte for byte");
    size_t files = 0;
    // Each name adds 0 or 1; errors is left out as the fixture's own file.
    for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.path().filename() != "errors";
    EXPECT_EQ(files, 2u);   // in.prn and old.pdf: no temporary is left
}

TEST_F(Prn2pdf, UsageFaultsAreNamedWithTheUsage) {
    for (auto [arguments, fault] : {std::pair{"-x", "unknown option -x"},
                                    {"--paper legal", "--paper takes letter or a4"},
                                    {"--paper", "--paper takes letter or a4"},
                                    {"-o", "-o needs a file name"},
                                    {"a.prn b.prn", "one input file at most"}}) {
        EXPECT_EQ(prn2pdf(arguments), 2) << arguments;
        // The fault is the first line; the search below begins with a line feed to show that the
        // usage starts a line of its own.
        EXPECT_EQ(errors.substr(0, errors.find('\n')), std::string("prn2pdf: ") + fault);
        EXPECT_NE(errors.find("\nusage: prn2pdf [-o FILE.pdf] [--paper letter|a4] [--utf-8] [FILE]\n"),
                  std::string::npos);
    }
    EXPECT_EQ(prn2pdf("--help > '" + path("help") + "'"), 0);
    EXPECT_EQ(bytes("help").rfind("usage: prn2pdf ", 0), 0u);
    EXPECT_EQ(prn2pdf("--version > '" + path("version") + "'"), 0);
    // main prints kTalbrickVersion, so this text must change with it.
    EXPECT_EQ(bytes("version"), "prn2pdf 3.37\n");
}

TEST_F(Prn2pdf, FontThatIsMissingIsNamed) {
    // Fontconfig told to find no font at all, then every font of the
    // DejaVu package but DejaVu Sans Mono.
    const std::string cache = "<cachedir>" + path("cache") + "</cachedir>";
    putbytes("none.conf", "<fontconfig>" + cache + "</fontconfig>");
    putbytes("other.conf",
             "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><selectfont><rejectfont>"
             "<glob>*/DejaVuSansMono*</glob></rejectfont></selectfont>" +
                 cache + "</fontconfig>");
    putbytes("in.prn", "A");
    const std::string run = "-o '" + path("out.pdf") + "' '" + path("in.prn") + "'";
    EXPECT_EQ(prn2pdf(run, "FONTCONFIG_FILE='" + path("none.conf") + "'"), 1);
    EXPECT_EQ(errors, "prn2pdf: no font found; install DejaVu Sans Mono (fonts-dejavu-core)\n");
    EXPECT_FALSE(std::filesystem::exists(path("out.pdf")));
    // A substitute font only draws a warning. Which DejaVu font is chosen is left open, so just
    // the start and end of the message are compared.
    EXPECT_EQ(prn2pdf(run, "FONTCONFIG_FILE='" + path("other.conf") + "'"), 0);
    EXPECT_EQ(errors.rfind("prn2pdf: font DejaVu Sans Mono not found, drawing with DejaVu ", 0), 0u) << errors;
    EXPECT_NE(errors.find(": box lines may not join\n"), std::string::npos) << errors;
}

TEST_F(Prn2pdf, RandomBytesGiveAPdf) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(24);
    std::string noise(1 << 16, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    for (const char* charset : {"", "--utf-8"}) {
        // The messages are not compared: noise may well hold unknown commands, which leave the
        // status 0.
        ASSERT_EQ(print(noise, charset), 0) << charset << "\n" << errors;
        EXPECT_NE(info(path("out.pdf"), "Pages"), "") << charset;
    }
}

}   // namespace
