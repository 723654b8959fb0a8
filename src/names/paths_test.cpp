/*
 * Runs tables of paths through splitting, merging and name building, where each layer rests on the
 * one before: makename merges twice, and each merge splits both of its inputs. Over-long parts are
 * cut without an error, so the tables state what survives. Two tests build paths long enough to
 * reach the directory limits, and the last one sets the core budget to the byte.
 */
#include "names/paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct SplitCase {
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
};

// Nine characters, one more than a component or a name keeps, so each use also tests the cut to
// ABCDEFGH.
const std::string k9 = "ABCDEFGHI";

TEST(SplitpathTest, SplitsAsTabled) {
    // A drive needs its colon in second place, so "AB:C" is all name. The name ends at the first
    // dot and the extension takes four characters from there, which makes "X.TAR.GZ" into X and
    // .TAR.
    const SplitCase cases[] = {
        {"A:\\UTIL\\DATA.DIR", "A:", "\\UTIL\\", "DATA", ".DIR"},
        {"B:NAMES", "B:", "", "NAMES", ""},
        {"X.TAR.GZ", "", "", "X", ".TAR"},
        {"", "", "", "", ""},
        {"A", "", "", "A", ""},
        {"C:", "C:", "", "", ""},
        {"/home/me/disks.dir", "", "/home/me/", "disks", ".dir"},
        {"\\MIXED/SEPS\\", "", "\\MIXED/SEPS\\", "", ""},
        {"LONGDIRECTORY\\F", "", "LONGDIRE\\", "F", ""},
        {"VERYLONGNAME.TEXT", "", "", "VERYLONG", ".TEX"},
        {"NOEXT.", "", "", "NOEXT", "."},
        {".BAK", "", "", "", ".BAK"},
        {"AB:C", "", "", "AB:C", ""},
    };
    for (const SplitCase& c : cases) {
        PathParts parts;
        splitpath(c.path, &parts);
        EXPECT_STREQ(parts.drive, c.drive) << c.path;
        EXPECT_STREQ(parts.dir, c.dir) << c.path;
        EXPECT_STREQ(parts.name, c.name) << c.path;
        EXPECT_STREQ(parts.ext, c.ext) << c.path;
    }
}

// Eight components of eight characters: component characters stop at 62,
// separators still go in up to 64, the rest is dropped.
TEST(SplitpathTest, DirectoryCutOffs) {
    std::string path = "C:";
    for (int i = 0; i < 8; ++i) path += "\\" + k9;
    // By now the directory is full, yet X and the empty components must still be consumed so that
    // the name starts at NAME.
    path += "\\X\\\\\\NAME.EXT";
    PathParts parts;
    splitpath(path.c_str(), &parts);

    std::string expected = "\\";                                      // 1
    for (int i = 0; i < 6; ++i) expected += k9.substr(0, 8) + "\\";   // 55
    expected += "ABCDEFG";                                            // 62: the rest of the component is dropped
    // These are the separators after the seventh and eighth components; the eighth adds no letters
    // because 62 is already passed.
    expected += "\\\\";                                               // 64: no more room for anything
    EXPECT_EQ(std::string(parts.dir), expected);
    EXPECT_EQ(expected.size(), 64u);
    EXPECT_STREQ(parts.drive, "C:");
    EXPECT_STREQ(parts.name, "NAME");
    EXPECT_STREQ(parts.ext, ".EXT");
}

struct MergeCase {
    const char* primary;
    const char* fallback;
    const char* expected;
};

TEST(MergepathTest, TakesEachComponentFromPrimaryFirst) {
    const MergeCase cases[] = {
        {"B:", "C:\\CAT\\OLD.DIR", "B:\\CAT\\OLD.DIR"},
        {"NEW", "MARVOLAN.DIR", "NEW.DIR"},
        {"\\D\\", "A:X.Y", "A:\\D\\X.Y"},
        {".TXT", "C:\\R\\REPORT.LST", "C:\\R\\REPORT.TXT"},
        {"A:\\P\\N.E", "B:\\Q\\M.F", "A:\\P\\N.E"},
        {"", "", ""},
    };
    for (const MergeCase& c : cases) {
        char out[kPathBuf];
        // The result is the caller's own buffer, not a copy.
        EXPECT_EQ(mergepath(c.primary, c.fallback, out), out);
        EXPECT_STREQ(out, c.expected) << c.primary << " over " << c.fallback;
    }
}

TEST(MergepathTest, LongestResultFitsTheBuffer) {
    std::string path = "C:";
    for (int i = 0; i < 10; ++i) path += "\\" + k9;
    path += "\\" + k9 + ".TXTX";
    char out[kPathBuf];
    mergepath(path.c_str(), "", out);
    EXPECT_EQ(std::strlen(out), 2u + 64u + 8u + 4u);
    // Offset 66 is past the 2 drive and 64 directory characters. The whole is 78 characters, and
    // with the NUL it fits the 82 of kPathBuf.
    EXPECT_EQ(std::string(out).substr(66), "ABCDEFGH.TXT");
}

struct NameCase {
    const char* first;
    const char* second;
    const char* def;
    const char* expected;
};

TEST(MakenameTest, BuildsFromCandidatesAndDefault) {
    // The row with KTZPRINT.DEF draws on all three sources: the drive from first, the directory
    // from second, and name and extension from the default.
    const NameCase cases[] = {
        {"B:", "C:\\CAT\\OLD.DIR", "MARVOLAN.DIR", "B:\\CAT\\OLD.DIR"},
        {"NEW", nullptr, "MARVOLAN.DIR", "NEW.DIR"},
        {nullptr, "NEW", "MARVOLAN.DIR", "NEW.DIR"},
        {nullptr, nullptr, "MARVOLAN.DIR", "MARVOLAN.DIR"},
        {nullptr, nullptr, "", ""},
        {"A:", "\\SUB\\", "KTZPRINT.DEF", "A:\\SUB\\KTZPRINT.DEF"},
        {".CFG", "C:OLD", "MARVOLAN.CNF", "C:OLD.CFG"},
        {"TOOLONGNAME.EXTRA", nullptr, "MARVOLAN.DIR", "TOOLONGN.EXT"},
    };
    for (const NameCase& c : cases) {
        CoreStr name = makename(c.first, c.second, c.def);
        ASSERT_TRUE(name) << c.expected;
        EXPECT_STREQ(name.get(), c.expected);
    }
}

TEST(MakenameTest, NoneWhenOutOfCore) {
    core_setbudget(uint64_t{1} << 30);
    // What is already allocated, so that the budgets below leave exactly 7 and then 8 bytes: seven
    // characters, without and with room for the NUL.
    uint64_t held = (uint64_t{1} << 30) - coreleft();
    core_setbudget(held + 7);   // "NEW.DIR" needs 8
    EXPECT_FALSE(makename("NEW", nullptr, "MARVOLAN.DIR"));
    core_setbudget(held + 8);
    CoreStr name = makename("NEW", nullptr, "MARVOLAN.DIR");
    ASSERT_TRUE(name);
    EXPECT_STREQ(name.get(), "NEW.DIR");
}

}   // namespace
