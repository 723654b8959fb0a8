// A catalogue described and the description written again: the same bytes
// for every file the program reads whole, the same catalogue and messages
// for one it stops reading early. The files are written here byte by byte,
// not by mkcat.
#include "mkcat/language/describe.h"

#include <gtest/gtest.h>

#include <string>

#include "mkcat/language/decode.h"
#include "testsupport/loadsummary.h"

namespace {

using namespace mkcat;

// The test's own writer of database bytes.
struct Bytes {
    std::string b;
    Bytes& raw(const std::string& s) {
        b += s;
        return *this;
    }
    Bytes& line(const std::string& s) { return raw(s + "\n"); }
    Bytes& u16(uint16_t v) { return raw({static_cast<char>(v), static_cast<char>(v >> 8)}); }
    Bytes& u32(uint32_t v) { return u16(static_cast<uint16_t>(v)).u16(static_cast<uint16_t>(v >> 16)); }
    Bytes& fixed(const std::string& s, size_t n) {
        std::string f = s;
        f.resize(n, '\0');
        return raw(f);
    }
    Bytes& disk(const std::string& volume, uint16_t nfiles, uint16_t ndirs, char boot = 'N') {
        return raw(volume).u32(362496).u32(1024).u16(nfiles).u16(ndirs).u16(0x1021).raw(std::string(1, boot));
    }
    Bytes& dir(uint16_t aux, const std::string& name) { return u16(aux).line(name); }
    Bytes& file(const std::string& name, const std::string& ext, uint16_t disk, uint16_t dir, uint16_t date = 0x1021,
                uint16_t time = 0x6000, uint32_t size = 100) {
        return fixed(name, 9).fixed(ext, 4).u16(date).u16(time).u32(size).u16(disk).u16(dir);
    }
    Bytes& none() { return raw(" "); }
    Bytes& text(const std::string& t, char mark = '*') { return raw(std::string(1, mark)).line(t); }
};

std::string header(int nv, int ns, int nf, const std::string& version = "2.00") {
    return Bytes()
        .line("MARVOLAN")
        .line(version)
        .u16(static_cast<uint16_t>(nv))
        .u16(static_cast<uint16_t>(ns))
        .u16(static_cast<uint16_t>(nf))
        .b;
}

// Comments, categories, archives, subdirectories and odd bytes; a
// subdirectory named as the root, entries out of their disk's order, a
// member without its archive before it, a field whose presence byte is not
// the usual one.
std::string everything() {
    Bytes b;
    b.raw(header(3, 5, 13));
    b.disk("WORK       ", 7, 2, 'Y').disk(std::string("ODD\0\x01\x7f   \x82", 11), 9, 9).disk("LF\n", 0, 0);
    b.dir(0, "\\").dir(7, "\\ARC").dir(0, "\\").dir(0xfffe, "\\DOCS\tX \"q\" #=").dir(1, "");
    b.file("", "", 0, 0, 0, 0, 0).text("Daily \"work\" \\ disk").text("Business");
    b.file("WS", "COM", 0, 0).text("Edit\x01or", '!').none();
    b.file("TOOLS", "ARC", 0, 1).none().text("Utilities");
    b.file("PKXARC", "COM", 0x8000, 2).text("").text("", '7');
    b.file("A.B", "C.D", 0x8000, 2).none().none();
    b.file("IN", "DOC", 0, 3).text("n", '\0').none();
    b.file("", "", 0, 3, 0x1234, 1, 5).text("Doc folder").none();
    b.file("BACK", "", 0, 2).none().none();
    b.file("\x82NAME", std::string("TX\0Y", 4), 1, 0, 0, 0xffff, 0xffffffff).none().none();
    b.file("LOOSE", "", 0x8001, 0).none().none();
    b.file("NOWHERE", "X", 5, 99).none().none();
    b.file("DOTTED.", "", 1, 4).text("#not a comment").none();
    b.file(std::string("NUL\0AFTER", 9), "EXT", 1, 0).none().none();
    return b.b;
}

std::string formatone() {
    Bytes b;
    b.raw(header(1, 1, 3, "1.10"));
    b.disk("OLD        ", 3, 0);
    b.dir(0, "Root");
    b.file("", "", 0, 0, 0, 0, 0).text("Old disk");
    b.file("A", "TXT", 0, 0).text("x", 'x');
    b.file("B", "TXT", 0, 0).none();
    return b.b;
}

std::string again(const std::string& file) { return write(parse(describe(decode(file).cat))); }

TEST(Describe, FilesReadWholeComeBackByteForByte) {
    const std::pair<const char*, std::string> cases[] = {
        {"comments, archives, subdirectories, odd bytes", everything()},
        {"format 1", formatone()},
        {"no entries", header(0, 1, 0) + Bytes().dir(0, "\\").b},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(decode(file).whole);
        ASSERT_TRUE(decode(file).texts_as_stored);
        EXPECT_EQ(again(file), file);
    }
    // Bytes after the last entry, which nothing reads, are left out.
    Decoded longer = decode(formatone() + "junk");
    EXPECT_EQ(longer.trailing, 4u);
    EXPECT_EQ(write(parse(describe(longer.cat))), formatone());
}

// Every length of a file cut short, and fields that read as the end of the
// file: the same records and the same counters in the messages.
TEST(Describe, FilesCutOrDamagedLoadAlike) {
    std::string whole = everything();
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE("cut at " + std::to_string(n));
        std::string cut = whole.substr(0, n);
        ASSERT_FALSE(decode(cut).whole);
        ASSERT_EQ(loadsummary(again(cut)), loadsummary(cut));
    }
    std::string one = formatone();
    for (size_t n = 0; n < one.size(); ++n)
        ASSERT_EQ(loadsummary(again(one.substr(0, n))), loadsummary(one.substr(0, n)));
    size_t comment = whole.find("*Daily"), aux = whole.find("\x07\x00\\ARC", 0, 6),
           category = whole.find(" *Utilities");
    const std::pair<const char*, std::pair<size_t, std::string>> damaged[] = {
        {"presence byte FFh", {comment, "\xff"}},
        {"category presence byte FFh", {category + 1, "\xff"}},
        {"subdirectory value FFFFh", {aux, "\xff\xff"}},
        {"disk count FFFFh", {14, "\xff\xff"}},
    };
    for (const auto& [what, patch] : damaged) {
        SCOPED_TRACE(what);
        std::string bad = whole;
        bad.replace(patch.first, patch.second.size(), patch.second);
        EXPECT_EQ(loadsummary(again(bad)), loadsummary(bad));
    }
}

// Texts as the program reads them: the top bit cleared, up to a NUL; a
// text over 254 characters leaves its last one out, and the next field
// starts where it did.
TEST(Describe, TextsTheWriterCannotGiveBackLoadAlike) {
    Bytes b;
    b.raw(header(1, 1, 2)).disk("W          ", 2, 0).dir(0, "\\");
    b.file("A", "", 0, 0).text("caf\xe9 \x8a").text(std::string("x\0y", 3));
    b.file("B", "", 0, 0).raw("*" + std::string(255, 'z')).text("after");
    std::string file = b.b;
    EXPECT_FALSE(decode(file).texts_as_stored);
    EXPECT_NE(again(file), file);
    EXPECT_EQ(loadsummary(again(file)), loadsummary(file));
}

TEST(Describe, WritesPlainTextThatReadsNaturally) {
    Bytes b;
    b.raw(header(2, 3, 5)).disk("WORK       ", 2, 1).disk("SPARE      ", 0, 1);
    b.dir(0, "\\").dir(0, "\\UTIL").dir(0, "\\EMPTY");
    b.file("", "", 0, 0, 0, 0, 0).text("Daily work").text("Business");
    b.file("WS", "COM", 0, 0, 0x0eac, 0x528f, 21376).none().none();
    b.file("TOOLS", "ARC", 0, 1).none().text("Utilities");
    b.file("PKXARC", "COM", 0x8000, 2, 0x0f7e, 0x7045, 10240).text("Unpacks \xc3\xa9").none();
    b.file("", "", 1, 0, 0, 0, 0).text("Spare").none();
    EXPECT_EQ(describe(decode(b.b).cat),
              "# disk 1\n"
              "disk WORK total=362496 free=1024 date=1988-01-01 boot=N\n"
              "diskcomment \"Daily work\" category=Business\n"
              "file WS.COM 21376 1987-05-12 10:20:30\n"
              "dir \\UTIL\n"
              "arc TOOLS.ARC 100 1988-01-01 12:00:00 category=Utilities\n"
              "member PKXARC.COM 10240 1987-11-30 14:02:10 comment=\"Unpacks C)\"\n"
              "# disk 2\n"
              "disk SPARE total=362496 free=1024 date=1988-01-01 boot=N\n"
              "diskcomment Spare\n"
              "dir \\EMPTY\n");
}

TEST(Describe, RefusesWhatTheLanguageCannotSay) {
    EXPECT_THROW(describe(decode(header(1, 0, 0) + Bytes().disk("W          ", 0, 0).b).cat), Error);
    EXPECT_THROW(describe(decode(header(0, 1, 1) + Bytes().dir(0, "\\").file("A", "", 0, 0).none().none().b).cat),
                 Error);
    EXPECT_THROW(decode("NOTMARVO\n2.00\n"), Error);
}

}   // namespace
