/*
 * Runs getktz on small database files and compares the screen text, the catalogue and the core
 * budget with what is expected. A test describes a file in words for mkcat, then load or run plays
 * the keys and returns the text shown, and dump gives the catalogue as text. The catalogue, conf
 * and dbname are shared globals, so a second load in a test starts from what the first one left,
 * and the "Freeing previously used space" line depends on that. Failures before freecat keep the
 * old catalogue; later ones leave the empty one.
 */
#include <cstring>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/dbstream.h"
#include "catalogue/loader.h"
#include "testsupport/catfixture.h"

namespace {

// The disk comment takes a file entry of its own, at index 0, so the four file, arc and member
// lines make five entries. TOOLS.ARC is therefore entry 2, the number that PKX.COM carries as its
// dir.
const char kTwoDisks[] = R"(
disk WORK total=362496 free=10240 date=1988-06-05 boot=Y
diskcomment "Daily work" category=Business
file WS.COM 21376 1987-05-12 10:20:30 comment="Editor"
dir \ARC aux=7
arc TOOLS.ARC 40112 1988-02-01 category=Utilities
member PKX.COM 10240 1987-11-30 14:02:10
disk GAMES total=730112 free=0 date=1989-01-02 boot=N
file CHESS.EXE 50000 1988-03-04
)";

// A line feed of the program reaches the screen as \r\n, so the "\nLoading from " of the loader is
// expected in this form.
const std::string kLoading = "\r\nLoading from C:\\CAT.DIR...";
const std::string kReady = "\r\n\r\nReady";

std::string files(int n) {
    std::string text = "disk WORK\n";
    for (int i = 0; i < n; ++i) text += "file F" + std::to_string(i) + ".COM 100 1988-01-01\n";
    return text;
}

// The state a failed load leaves.
void expect_empty() {
    EXPECT_EQ(catalogue.nv, 0);
    EXPECT_EQ(catalogue.nf, 0);
    // This one is an ASSERT because dirnames is null when there are no tables; going on to
    // dirnames[0] would then crash the test instead of failing it.
    ASSERT_EQ(catalogue.ns, 1);
    EXPECT_STREQ(catalogue.dirnames[0], "Root");
}

class LoaderTest : public CatalogueTest {
  protected:
    // New tables for other limits.
    static void limits(uint16_t nf, uint16_t nv, uint16_t ns) {
        // The new limits must be in conf before alloccat makes the tables for them. The order of
        // the arguments is files, disks, subdirectories.
        dropcat();
        conf.maxnf = nf;
        conf.maxnv = nv;
        conf.maxns = ns;
        ASSERT_EQ(alloccat(), 0);
    }
};

TEST_F(LoaderTest, LoadsEveryFieldOfEveryRecord) {
    mkcat("CAT.DIR", kTwoDisks);
    EXPECT_EQ(load("C:\\CAT.DIR"), kLoading + kReady);
    EXPECT_EQ(catalogue.loaded, 1);
    EXPECT_EQ(dbname_given, 0);
    // Dates and times are DOS packed numbers. 1987-05-12 is 7 * 512 + 5 * 32 + 12 = 3756, and
    // 10:20:30 is 10 * 2048 + 20 * 32 + 15 = 21135, the seconds being halved. The 32768 of PKX.COM
    // is kArcMember on disk 0. WORK counts 2 files: neither the disk comment nor the archive
    // member is among them.
    EXPECT_EQ(dump(),
              "2 2 5\n"
              "[WORK       ] 362496 10240 2 1 4293 Y\n"
              "[GAMES      ] 730112 0 1 0 4642 N\n"
              "0 \\\n"
              "7 \\ARC\n"
              ". 0 0 0 0 0 [Daily work] [Business]\n"
              "WS.COM 3756 21135 21376 0 0 [Editor] [none]\n"
              "TOOLS.ARC 4161 0 40112 0 1 [none] [Utilities]\n"
              "PKX.COM 3966 28741 10240 32768 2 [none] [none]\n"
              "CHESS.EXE 4196 0 50000 1 0 [none] [none]\n");
}

TEST_F(LoaderTest, VolumeStopsAfterALineFeedAsTheLineReaderDoes) {
    mkcat("CAT.DIR", "disk ABXCD total=0x44434241 free=0x20202020\n");
    std::string db = bytes("CAT.DIR");
    db[db.find("ABXCD") + 2] = '\n';   // a volume that mkcat would refuse
    putbytes("CAT.DIR", db);
    EXPECT_EQ(load("C:\\CAT.DIR"), kLoading + kReady);
    EXPECT_STREQ(catalogue.disks[0].volume, "AB\n");
    // The 15 bytes after the line feed: "CD", six blanks, then the total.
    EXPECT_EQ(catalogue.disks[0].total, 0x20204443u);
    EXPECT_EQ(catalogue.disks[0].free, 0x20202020u);
}

struct LimitCase {
    const char* what;
    std::string at_limit, over_limit;
    const char* too_large;
};

TEST_F(LoaderTest, CountsUpToTheLimitsLoadAndOneMoreIsRefused) {
    // Three files, two disks and two subdirectories. The root counts as a subdirectory, so one dir
    // line already reaches that limit and two give the 3 of the message.
    limits(3, 2, 2);
    const LimitCase cases[] = {
        {"files", files(3), files(4), "Database too large, has 4 files, 1 subdirectories, 1 disks"},
        {"disks", "disk A\ndisk B\n", "disk A\ndisk B\ndisk C\n",
         "Database too large, has 0 files, 1 subdirectories, 3 disks"},
        {"subdirectories", "disk A\ndir \\X\n", "disk A\ndir \\X\ndir \\Y\n",
         "Database too large, has 0 files, 3 subdirectories, 1 disks"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        mkcat("CAT.DIR", c.at_limit);
        EXPECT_EQ(load("C:\\CAT.DIR"), kLoading + kReady);
        mkcat("CAT.DIR", c.over_limit);
        // The load at the limit left records to free, hence the first line. One key is enough,
        // since the first of the two messages is sent with kMsgNoWait; the second has kMsgNoBeep,
        // so a single \a appears.
        EXPECT_EQ(load("C:\\CAT.DIR", " "),
                  "Freeing previously used space, may take a while for large database...\r\n" + kLoading + "\a\r\n" +
                      c.too_large + "\r\nConfiguration info must be changed to read this database. - hit any key");
        expect_empty();
    }
}

TEST_F(LoaderTest, FormatOneHasNoCategoriesAndReadsLikeBlankCategories) {
    const std::string body =
        "disk A\ndiskcomment \"Backups\"\nfile X.COM 1 1988-01-01 comment=\"Old\"\nfile Y.COM 2 1988-01-01\n";
    mkcat("ONE.DIR", "format 1\n" + body);
    mkcat("TWO.DIR", "format 2\n" + body);
    // The body makes three file entries, the disk comment included, and format 2 spends one more
    // byte on each for its category even when there is none.
    EXPECT_EQ(bytes("ONE.DIR").size() + 3, bytes("TWO.DIR").size());
    load("C:\\ONE.DIR");
    std::string one = dump();
    load("C:\\TWO.DIR");
    EXPECT_EQ(dump(), one);
    EXPECT_NE(one.find("X.COM 4129 0 1 0 0 [Old] [none]"), std::string::npos) << one;
}

TEST_F(LoaderTest, PresenceByteIsNotPartOfTheText) {
    for (const char* mark : {"*", "A", "~"}) {
        SCOPED_TRACE(mark);
        mkcat("CAT.DIR", std::string("disk A\nfile X.COM 1 1988-01-01 comment=Hello category=Games cmark=") + mark +
                             " kmark=" + mark + "\n");
        load("C:\\CAT.DIR");
        EXPECT_STREQ(filecomment(catalogue.files[0]), "Hello");
        EXPECT_STREQ(filecategory(catalogue.files[0]), "Games");
    }
}

const char kThreeFiles[] = R"(
disk WORK
file ONE.COM 1 1988-01-01
file TWO.EXE 2 1988-01-01
disk SPARE
file THREE.BAT 3 1988-01-01
)";

struct ReadErrorCase {
    const char* what;
    std::string description;
    std::string shown;   // after the loading line
};

TEST_F(LoaderTest, ReadErrorsNameHowFarTheReadGot) {
    const std::string error = "\a\r\nError reading database, nv, ns, nf = ";
    const std::string hit = " - hit any key";
    // The three numbers are the indices of disk, subdirectory and file at the failure, with -1 for
    // a kind not reached. A count of FFFFh ends as a read error before any record, not as a
    // database too large. In the first case THREE.BAT is shown on WORK although it belongs to
    // SPARE: the cut comes before its disk index, which still reads 0.
    const ReadErrorCase cases[] = {
        {"inside the third file", std::string(kThreeFiles) + "truncate file 2 12\n",
         error + "1, 0, 2." + hit + "\r\nLast good, first bad: TWO.EXE on WORK        and THREE.BAT on WORK       " +
             hit},
        {"presence byte FFh", std::string(kThreeFiles) + "file FOUR.TXT 4 1988-01-01 kmark=0xFF\n",
         error + "1, 0, 3." + hit + "\r\nLast good, first bad: THREE.BAT on SPARE       and FOUR.TXT on SPARE      " +
             hit},
        {"inside the first file", std::string(kThreeFiles) + "truncate file 0 3\n", error + "1, 0, 0." + hit},
        {"inside the subdirectories", "disk A\ndir \\UTIL\nfile X.COM 1 1988-01-01\ntruncate dir 1 4\n",
         error + "0, 0, -1." + hit},
        {"inside the first disk", "disk A\ndisk B\ntruncate disk 0 11\n", error + "0, -1, -1." + hit},
        {"in the version", "disk A\ntruncate at 11\n", error + "-1, -1, -1." + hit},
        {"disk count FFFFh", "disk A\ncounts nv=0xFFFF\n", error + "-1, -1, -1." + hit},
        {"subdirectory count FFFFh", "disk A\ncounts ns=0xFFFF\n", error + "-1, -1, -1." + hit},
        {"file count FFFFh", "disk A\ncounts nf=0xFFFF\n", error + "-1, -1, -1." + hit},
        {"diraux FFFFh", "disk A\ndir \\X aux=0xFFFF\n", error + "0, 0, -1." + hit},
        {"empty file", "truncate at 0\n", error + "-1, -1, -1." + hit},
    };
    for (const ReadErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        mkcat("CAT.DIR", c.description);
        // The "Last good" line is a second message with its own wait, so it needs a second key. It
        // is left out when the first file fails or no file was reached.
        bool two_waits = c.shown.find("Last good") != std::string::npos;
        std::string shown = load("C:\\CAT.DIR", two_waits ? "  " : " ");
        EXPECT_EQ(shown.substr(shown.find(kLoading) + kLoading.size()), c.shown);
        expect_empty();
    }
}

TEST_F(LoaderTest, LastGoodFirstBadShowsADiskOutsideTheTableAsAQuestionMark) {
    // 8009h is kArcMember with disk index 9, while the file has only disk 0.
    mkcat("CAT.DIR", "disk A\nfile ONE.COM 1 1988-01-01 disk=0x8009\nfile TWO.COM 1 1988-01-01\ntruncate file 1 20\n");
    std::string shown = load("C:\\CAT.DIR", "  ");
    EXPECT_NE(shown.find("\r\nLast good, first bad: ONE.COM on ? and TWO.COM on A           - hit any key"),
              std::string::npos)
        << shown;
}

TEST_F(LoaderTest, WrongSignatureEmptiesTheCatalogueAndAMissingFileKeepsIt) {
    mkcat("CAT.DIR", kTwoDisks);
    mkcat("BAD.DIR", std::string("signature MARVOLAM\n") + kTwoDisks);
    load("C:\\CAT.DIR");
    std::string good = dump();

    // The open fails before freecat is called, so the loaded records are untouched.
    EXPECT_EQ(load("C:\\NONE.DIR", " "), "\a\r\nFile C:\\NONE.DIR not found - hit any key");
    EXPECT_EQ(dump(), good);

    // The signature is read only after freecat, so here the old catalogue is already gone when the
    // file is refused.
    EXPECT_EQ(load("C:\\BAD.DIR", " "),
              "Freeing previously used space, may take a while for large database...\r\n"
              "\r\nLoading from C:\\BAD.DIR...\a\r\nC:\\BAD.DIR is not a MARVOLAN database! - hit any key");
    expect_empty();
}

TEST_F(LoaderTest, DriveNotReadyKeepsTheCatalogue) {
    mkcat("CAT.DIR", kTwoDisks);
    load("C:\\CAT.DIR");
    std::string good = dump();
    std::string shown = load("D:\\CAT.DIR", "n");
    EXPECT_EQ(shown.find("\a\r\nDOS error 8002h reading drive D:, is disk properly inserted?\r\n"), 0u) << shown;
    EXPECT_EQ(shown.find("Loading"), std::string::npos) << shown;
    EXPECT_EQ(dump(), good);
    // The flag is cleared before the drive check, so even a load that stops there uses up the
    // given name and the next one asks again.
    EXPECT_EQ(dbname_given, 0);
}

TEST_F(LoaderTest, WithoutTablesEveryDatabaseIsTooLarge) {
    mkcat("EMPTY.DIR", "root \\\n");
    dropcat();
    std::string shown = load("C:\\EMPTY.DIR", " ");
    EXPECT_NE(shown.find("Database too large, has 0 files, 1 subdirectories, 0 disks"), std::string::npos) << shown;
    // With no table there is no place for "Root" either, so ns stays 0 and expect_empty would not
    // hold here.
    EXPECT_EQ(catalogue.ns, 0);
    EXPECT_EQ(catalogue.dirnames, nullptr);
}

TEST_F(LoaderTest, SecondLoadReleasesTheFirstAndReusesTheTables) {
    mkcat("CAT.DIR", kTwoDisks);
    mkcat("SMALL.DIR", "disk ONLY\nfile A.COM 1 1988-01-01 comment=\"Short one\"\n");
    dbname = core_strdup("C:\\SMALL.DIR");   // the name is held too
    uint32_t before = coreleft();
    load("C:\\SMALL.DIR");
    uint32_t small_alone = coreleft();
    load("C:\\CAT.DIR");
    FileRecord* files = catalogue.files;
    EXPECT_EQ(load("C:\\SMALL.DIR"),
              "Freeing previously used space, may take a while for large database...\r\n"
              "\r\nLoading from C:\\SMALL.DIR..." +
                  kReady);
    EXPECT_EQ(catalogue.files, files);
    EXPECT_EQ(catalogue.ns, 1);
    // Releasing the texts also sets the store's count of held bytes back to 0, so the blocks grow
    // again from the same first size and the same strings cost the same core.
    EXPECT_EQ(coreleft(), small_alone);
    freecat();
    // The empty catalogue measured at the start held "Root" with its NUL, 5 bytes, in a first
    // block made just large enough.
    EXPECT_EQ(coreleft(), before + 5);   // "Root" went too
}

TEST_F(LoaderTest, ManyLongFieldsLoadWholeAndGoBackToTheBudget) {
    std::string description = "disk WORK\n", expected;
    for (int i = 0; i < 90; ++i) {
        // The comments run from 151 to 241 characters and come to 17675 bytes together, more than
        // one block of 16384 can hold, so the store has to spread them over several.
        std::string comment = std::to_string(i) + std::string(static_cast<size_t>(150 + i), 'a' + i % 26);
        std::string category = "Group " + std::to_string(i % 7);
        description +=
            "file F" + std::to_string(i) + ".COM 1 1988-01-01 comment=" + comment + " category=\"" + category + "\"\n";
        expected += comment + "|" + category + "\n";
    }
    mkcat("CAT.DIR", description);
    dbname = core_strdup("C:\\CAT.DIR");   // the name is held too
    uint32_t before = coreleft();
    EXPECT_EQ(load("C:\\CAT.DIR"), kLoading + kReady);
    std::string loaded;
    for (uint32_t i = 0; i < catalogue.nf; ++i) {
        loaded += std::string(filecomment(catalogue.files[i])) + "|" + filecategory(catalogue.files[i]) + "\n";
    }
    EXPECT_EQ(loaded, expected);
    EXPECT_LT(coreleft(), before - 90 * 150);
    freecat();
    EXPECT_EQ(coreleft(), before + 5);   // "Root" went too
}

// A record's two texts share one place in the store: each combination of
// absent, empty and longest texts reads back as written, in place at the
// end of a block and copied into a new one.
TEST_F(LoaderTest, EveryCombinationOfCommentAndCategoryReadsBack) {
    // The longest comment and its NUL take 255 bytes, so the category behind it starts at 255, the
    // highest value that categoryat can hold.
    const std::string longest(254, 'L');
    const std::optional<std::string> texts[] = {std::nullopt, "", "Games", longest};
    std::string description = "disk WORK\n", expected;
    for (int i = 0; i < 96; ++i) {
        // The comment changes with each file and the category with every fourth, so 16 files go
        // through all pairs and 96 do so six times, at different places in the blocks. File 6, for
        // example, has the comment "Games" and an empty category.
        const auto& comment = texts[i % 4];
        const auto& category = texts[i / 4 % 4];
        description += "file F" + std::to_string(i) + ".COM 1 1988-01-01";
        if (comment) description += " comment=\"" + *comment + "\"";
        if (category) description += " category=\"" + *category + "\"";
        description += "\n";
        expected += comment.value_or("none") + "|" + category.value_or("none") + "\n";
    }
    mkcat("CAT.DIR", description);
    load("C:\\CAT.DIR");
    std::string loaded;
    for (uint32_t i = 0; i < catalogue.nf; ++i) {
        // A text that is absent comes back as null and an empty one as "", and the two must stay
        // apart.
        const char* comment = filecomment(catalogue.files[i]);
        const char* category = filecategory(catalogue.files[i]);
        loaded += std::string(comment ? comment : "none") + "|" + (category ? category : "none") + "\n";
    }
    EXPECT_EQ(loaded, expected);
}

TEST_F(LoaderTest, TypedNameTakesTheMissingPartsFromTheCurrentName) {
    mkcat("CAT/OTHER.DIR", kTwoDisks);
    dbname = core_strdup("C:\\CAT\\MARVOLAN.DIR");
    std::string shown = run("other\r");
    // The first 8 characters of kLoading, up to "Loadin", mark where the prompt ends and the load
    // begins.
    EXPECT_EQ(shown.substr(0, shown.find(kLoading.substr(0, 8))),
              "\r\nName of input file (default C:\\CAT\\MARVOLAN.DIR), ESC to abort:\r\nOTHER\r\n");
    EXPECT_NE(shown.find("\r\nLoading from C:\\CAT\\OTHER.DIR..." + kReady), std::string::npos) << shown;
    EXPECT_STREQ(dbname.get(), "C:\\CAT\\OTHER.DIR");
    EXPECT_EQ(catalogue.nf, 5);
}

// A file name is shown as it stands, \f and \t included: they highlight
// only the program's own texts.
TEST_F(LoaderTest, NameIsShownWithoutHighlightCodes) {
    mkcat("A\fB\tC.DIR", kTwoDisks);
    EXPECT_EQ(load("C:\\A\fB\tC.DIR"), "\r\nLoading from C:\\A\fB\tC.DIR..." + kReady);
}

TEST_F(LoaderTest, NamePromptDefaultsAndEscape) {
    mkcat("MARVOLAN.DIR", kTwoDisks);
    // The directory comes from MRVLDIR and the file name from the built-in MARVOLAN.DIR; a bare
    // Enter then accepts the offered name.
    setenv("MRVLDIR", "C:\\", 1);
    EXPECT_EQ(run("\r"),
              "\r\nName of input file (default C:\\MARVOLAN.DIR), ESC to abort:\r\n\r\n"
              "\r\nLoading from C:\\MARVOLAN.DIR..." +
                  kReady);
    std::string loaded = dump();
    // Escape returns before the typed X is completed into dbname and before anything is freed, so
    // both the name and the records stay.
    EXPECT_EQ(run("X\x1b"),
              "\r\nName of input file (default C:\\MARVOLAN.DIR), ESC to abort:\r\n"
              "X*** Command aborted ***\r\n");
    EXPECT_EQ(dump(), loaded);
    EXPECT_STREQ(dbname.get(), "C:\\MARVOLAN.DIR");
}

TEST_F(LoaderTest, OutOfCoreForTheBufferOrAStringEmptiesTheCatalogue) {
    mkcat("CAT.DIR", kTwoDisks);
    dbname = core_strdup("C:\\CAT.DIR");   // the name is held too
    // What is in use out of a budget of 1 GiB. Added to a case's room below, it gives a budget
    // with just that much free.
    const uint64_t held = (uint64_t{1} << 30) - coreleft();
    // The drive check needs 1024 bytes for a moment, the read buffer
    // kDbBuffer; the strings of the catalogue need more than 20.
    struct {
        // Half a buffer passes the drive check but cannot supply the read buffer, so nothing is
        // read; a buffer and 20 bytes lets the reading start and then fail on a string.
        uint64_t room;
        bool reads;   // the buffer was had and the reading began
    } const cases[] = {{kDbBuffer / 2, false}, {kDbBuffer + 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        core_setbudget(held + c.room);
        std::string shown = load("C:\\CAT.DIR", " ");
        EXPECT_EQ(shown.find("Loading from") != std::string::npos, c.reads) << shown;
        EXPECT_NE(shown.find("\a\r\nOut of core in routine getktz, quit and restart recommended - hit any key"),
                  std::string::npos)
            << shown;
        expect_empty();
        // This holds when coreleft() is back at c.room: the buffer and any strings read have been
        // returned, and "Root" is held again as before.
        EXPECT_EQ(held + c.room - coreleft(), held) << "nothing may stay held";
    }
}

}   // namespace
