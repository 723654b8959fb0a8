/*
 * Checks the configuration file in both directions: the bytes that putconf writes, and what
 * getconf makes of complete, damaged, cut or missing files. Layout builds the expected bytes by
 * itself, without the writer, and a test changes one or two of its fields to make a special file.
 * The bytes go to a TempDrive, and afterwards conf, the file and the console text are compared.
 * Keys must be queued with type before a call that waits or asks. getconf and putconf also
 * remember the file they last handled, so the order of reads and saves within a test matters.
 */
#include "config/conffile.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "config/defaults.h"
#include "console/pauses.h"
#include "dos/filelock.h"
#include "names/lists.h"
#include "state/categories.h"
#include "state/configuration.h"
#include "testsupport/dialog.h"
#include "testsupport/tempdrive.h"

namespace {

const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";

// A message as it reaches the console with DOS calls.
std::string shown(const std::string& text, bool bell, bool waits) {
    // A newline in a message reaches the console as carriage return and line feed, so the expected
    // text is expanded the same way.
    std::string crlf_text;
    for (char c : text) crlf_text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return std::string(bell ? "\a" : "") + "\r\n" + kHigh + crlf_text + kNorm + "\x1b[K" +
           (waits ? kHigh + " - hit any key" + kNorm : "");
}

// Low byte first: 3000 is 0BB8h and becomes the bytes B8 0B.
std::string word(uint16_t w) { return {static_cast<char>(w & 0xff), static_cast<char>(w >> 8)}; }

// The file as the layout describes it; the defaults are those of defconf.
struct Layout {
    std::string signature = "KTZconfig";
    std::string drives = "AA";
    std::array<std::string, 26> categories{};
    // In the order of the flags array in stored_fields: position 1 is rawmode, 3 is makebak, 11 is
    // prsize and 12 is prdate. Tests that replace this string count on those positions.
    std::string flags = "NNNYNYNNYNNYYYYYYYYY";
    // In the order of the words array in stored_fields, so that index 3 is prwidth, 5 is
    // datestyle, 7 is vidseg and 8 is screenio.
    std::array<uint16_t, 11> words = {3000, 300, 600, 80, 60, 0, 0, 0, 0, 25, 80};
    // Four attributes, then four foregrounds, then four backgrounds, each group in slot order.
    std::array<uint16_t, 12> colours = {0, 1, 0, 0, 7, 7, 0, 0, 0, 0, 7, 0};
    std::vector<std::pair<std::string, std::string>> exceptions;

    std::string settings() const {
        // The signature and the categories end with a newline, while drives, flags and words have
        // fixed widths and no separator. One character too many early in the file therefore shifts
        // what follows it.
        std::string out = signature + "\n" + drives;
        for (const std::string& c : categories) out += c + "\n";
        // Ten reserved flags follow the twenty in use, and below, ten reserved words (20 zero
        // bytes) follow the eleven in use.
        out += flags + std::string(10, 'N');
        for (uint16_t w : words) out += word(w);
        out += std::string(20, '\0');
        for (uint16_t w : colours) out += word(w);
        return out;
    }
    std::string bytes() const {
        std::string out = settings();
        for (const auto& [name, ext] : exceptions) out += name + "\n" + ext + "\n";
        // The list ends at a pair whose name and extension are both empty. An empty name with an
        // extension is still an entry, as the signature test shows with BAK.
        return out + "\n\n";
    }
};

std::vector<std::pair<std::string, std::string>> exception_list() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const FileSpec* s = conf.exceptlist; s != nullptr; s = s->next) out.emplace_back(s->name, s->ext);
    return out;
}

void clear_exceptions() {
    freelist(conf.exceptlist);
    // Without this the pointer would still lead to the freed nodes, and the next defconf would
    // hand them to freelist again.
    conf.exceptlist = nullptr;
}

class ConfFile : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        defconf();
        console();
    }
    TempDrive drive;
    const char* name = "C:\\MARVOLAN.CNF";
};

TEST_F(ConfFile, DefaultsAreSavedInTheFileLayout) {
    // defconf has put COMMAND.COM in the list; without it the file has its smallest size.
    clear_exceptions();
    putconf(name);
    Layout smallest;
    EXPECT_EQ(drive.read("MARVOLAN.CNF"), smallest.bytes());
    EXPECT_EQ(drive.read("MARVOLAN.CNF").size(), 136u);
    EXPECT_EQ(console(), "");

    // initcats supplies the category names, which defconf leaves alone, and defconf brings back
    // the COMMAND.COM entry.
    initcats();
    defconf();
    putconf(name);
    Layout usual;
    usual.categories[1] = "Business";
    usual.categories[6] = "Games";
    usual.categories[20] = "Utilities";
    usual.categories[22] = "Word Processing";
    usual.exceptions = {{"COMMAND", "COM"}};
    EXPECT_EQ(drive.read("MARVOLAN.CNF"), usual.bytes());
    EXPECT_EQ(drive.entries(), 1);   // no temporary file left behind
}

// Every stored field of the live settings, for comparison.
std::vector<int> stored_fields() {
    // The file holds one drive letter for each index, and it goes into both the drive and the file
    // specification, so the first characters are enough here.
    std::vector<int> v = {conf.idxdrive[0][0], conf.idxdrive[1][0], conf.idxspec[0][0], conf.idxspec[1][0]};
    const uint16_t flags[] = {conf.snowchk, conf.rawmode,   conf.expert,   conf.makebak,   conf.arcinfo,
                              conf.ibmpf,   conf.wantcolor, conf.truncate, conf.oneline,   conf.pagepause,
                              conf.dupflag, conf.prsize,    conf.prdate,   conf.prtime,    conf.prsecs,
                              conf.prvol,   conf.prdir,     conf.prarc,    conf.prcomment, conf.prcategory};
    v.insert(v.end(), std::begin(flags), std::end(flags));
    const int words[] = {conf.maxnf,   conf.maxnv,  conf.maxns,    conf.prwidth,  conf.prlines, conf.datestyle,
                         conf.lmargin, conf.vidseg, conf.screenio, conf.scrlines, conf.scrcols};
    v.insert(v.end(), std::begin(words), std::end(words));
    for (int i = 0; i < kColourSlots; ++i) {
        v.push_back(conf.colattr[i]);
        v.push_back(conf.colfg[i]);
        v.push_back(conf.colbg[i]);
    }
    return v;
}

TEST_F(ConfFile, SaveAndReadGiveBackEveryField) {
    for (int i = 0; i < kCategories; ++i) std::snprintf(conf.catstr[i], kCategoryBuf, "Category %c", 'A' + i);
    // Exactly 22 characters, the most that a category keeps.
    std::strcpy(conf.catstr[25], "Twenty-two characters!");
    conf.idxdrive[0][0] = conf.idxspec[0][0] = 'B';
    conf.idxdrive[1][0] = conf.idxspec[1][0] = 'D';
    // These six are off by default, and those cleared below are on, so a flag that was not
    // restored from the file would show.
    uint16_t* flags[] = {&conf.snowchk, &conf.expert, &conf.arcinfo, &conf.wantcolor, &conf.pagepause, &conf.dupflag};
    for (uint16_t* f : flags) *f = 1;
    conf.makebak = conf.ibmpf = conf.oneline = conf.prsecs = conf.prcategory = 0;
    // The largest word that can be stored, because FFFFh reads as the end of the file. The -2 in
    // prwidth has the same bits.
    conf.maxnf = 65534;
    conf.maxnv = 1234;
    conf.maxns = 4321;
    conf.prwidth = -2;
    conf.prlines = 66;
    conf.datestyle = 3;
    conf.lmargin = 5;
    conf.vidseg = 0xb800;
    conf.scrlines = 43;
    conf.scrcols = 132;
    // The values differ from slot to slot and, within a slot, from column to column, so an
    // exchange of either would be noticed.
    for (int i = 0; i < kColourSlots; ++i) {
        conf.colattr[i] = static_cast<uint16_t>(i);
        conf.colfg[i] = static_cast<uint16_t>(7 - i);
        conf.colbg[i] = static_cast<uint16_t>(i + 2);
    }
    clear_exceptions();
    FileSpec* tail = nullptr;
    for (const char* filespec : {"*.BAK", "README", "????????.$$$"}) {
        FileSpec* node = newspec();
        splitspec(filespec, node);
        (tail == nullptr ? conf.exceptlist : tail->next) = node;
        tail = node;
    }
    std::vector<int> saved = stored_fields();
    auto saved_list = exception_list();
    char saved_cats[kCategories][kCategoryBuf];
    std::memcpy(saved_cats, conf.catstr, sizeof saved_cats);
    putconf(name);
    EXPECT_EQ(console(), "");

    // Puts the start values and defaults back, so that the changed settings can match again only
    // if they came from the file.
    resetconf();
    defconf();
    console();
    ASSERT_EQ(getconf(name), 0);
    EXPECT_EQ(stored_fields(), saved);
    EXPECT_EQ(exception_list(), saved_list);
    // Compares the whole buffers, including the bytes after each terminating zero.
    EXPECT_EQ(std::memcmp(conf.catstr, saved_cats, sizeof saved_cats), 0);
    EXPECT_STREQ(conf.idxspec[1], "D:\\*.*");
    // Style 3 puts the day first, so this shows that getconf applied the style and did not merely
    // store it.
    EXPECT_EQ(datefield[0], &dateparts.day);
    // The colours were put in force; the display mode follows wantcolor.
    EXPECT_EQ(normattr, attrof(0));
    EXPECT_EQ(console(), "\x1b[=3hConfiguration initialized from file C:\\MARVOLAN.CNF\r\n");
}

TEST_F(ConfFile, LongCategoryShiftsEveryLaterField) {
    Layout file;
    file.categories[0] = "ABCDEFGHIJKLMNOPQRSTUVWXY";   // 25: cut, and the rest read on
    file.categories[1] = "Business";
    file.categories[24] = "Last";
    // The shift makes flag i take the character at position i - 1: the Y at 0 turns rawmode on,
    // and the y at 11 lands in prdate. Only a capital Y sets a flag.
    file.flags = "YNNYNYNNYNNyYYYYYYYY";
    drive.write("MARVOLAN.CNF", file.bytes());
    ASSERT_EQ(getconf(name), 0);
    EXPECT_STREQ(conf.catstr[0], "ABCDEFGHIJKLMNOPQRSTUV");   // 22 kept, W lost
    EXPECT_STREQ(conf.catstr[1], "XY");
    EXPECT_STREQ(conf.catstr[2], "Business");
    EXPECT_STREQ(conf.catstr[25], "Last");
    // The empty Z line became the first flag: each flag took its neighbour's.
    EXPECT_EQ(conf.snowchk, 0);
    EXPECT_EQ(conf.rawmode, 1);
    EXPECT_EQ(conf.prsize, 0);
    EXPECT_EQ(conf.prdate, 0);   // took the "y"
    EXPECT_EQ(conf.prtime, 1);
    // N is 4Eh and is read as the low byte. B8h, the low byte of 3000, then becomes the high byte,
    // which gives B84Eh.
    EXPECT_EQ(conf.maxnf, 0xb84e);   // last reserved "N" and the low byte of 3000
}

TEST_F(ConfFile, SignatureFlagsTopBitsAndDateStyle) {
    Layout file;
    // Differs in the ninth character, which is not compared. The failing signature in the test of
    // read failures differs in the eighth.
    file.signature = "KTZconfiX";
    // C2h is a B with the top bit set. The reader clears that bit here and in the names and
    // extensions of the exception list.
    file.categories[1] = "\xc2usiness";
    file.flags = "NNNYNYNNYNNyYYYYYYYY";
    // Outside the styles 0 to 3, so it must come back as 0.
    file.words[5] = 7;
    file.exceptions = {{"\xc3OMMAND", "C\xcfM"}, {"", "BAK"}};
    drive.write("MARVOLAN.CNF", file.bytes());
    // Set beforehand so that the 0 found afterwards proves that the small y was read as a no and
    // not passed over.
    conf.prsize = 1;
    ASSERT_EQ(getconf(name), 0);
    EXPECT_STREQ(conf.catstr[1], "Business");
    EXPECT_EQ(conf.prsize, 0);
    EXPECT_EQ(conf.prdate, 1);
    EXPECT_EQ(conf.datestyle, 0);
    std::vector<std::pair<std::string, std::string>> want = {{"COMMAND", "COM"}, {"", "BAK"}};
    EXPECT_EQ(exception_list(), want);
}

TEST_F(ConfFile, FileEndingAfterTheColoursKeepsWhatCameBefore) {
    Layout file;
    file.words[3] = 132;   // prwidth
    file.words[8] = 2;     // screenio: colour direct video
    file.words[7] = 0xb800;
    // Written without the closing pair of newlines, so reading fails only at the exception list.
    // The settings before it stay, yet screenio ends as 0 although the file asks for 2.
    drive.write("MARVOLAN.CNF", file.settings());
    type("x");
    EXPECT_EQ(getconf(name), 1);
    EXPECT_EQ(conf.prwidth, 132);
    EXPECT_EQ(conf.exceptlist, nullptr);
    EXPECT_EQ(conf.screenio, 0);
    EXPECT_EQ(console(), shown("Error reading configuration file C:\\MARVOLAN.CNF", true, false) +
                             shown("possibly created by a previous version of MARVOLAN?", false, true));
    EXPECT_THROW(dos_getch(), InputEnded);   // the one wait took the key
}

TEST_F(ConfFile, ReadFailuresStopWhereTheyHappen) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string screen_set;   // the colours were put in force first
    };
    Layout ffff;
    ffff.words[3] = 0xffff;   // prwidth cannot be read
    ffff.words[2] = 999;      // maxns before it is taken
    ffff.words[4] = 99;       // prlines after it is not
    Layout tail_cut;
    // Cutting the last three bytes leaves the file ending after the line TWO, with no extension
    // line. ONE is complete and stays in the list; TWO is dropped.
    tail_cut.exceptions = {{"ONE", "TXT"}, {"TWO", ""}};
    Layout wrong;
    wrong.signature = "KTZconfXg";
    const Case cases[] = {
        {"FFFFh word", ffff.bytes(), ""},
        {"cut in the list", tail_cut.bytes().substr(0, tail_cut.bytes().size() - 3), "\x1b[=2h"},
        {"signature", wrong.bytes(), ""},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        defconf();
        console();
        // Each case writes over the same file, so the bytes of the case before do not matter.
        drive.write("MARVOLAN.CNF", c.bytes);
        type("x");
        EXPECT_EQ(getconf(name), 1);
        EXPECT_EQ(console(), c.screen_set + shown("Error reading configuration file C:\\MARVOLAN.CNF", true, false) +
                                 shown("possibly created by a previous version of MARVOLAN?", false, true));
    }
    // The last case left the settings alone; the earlier ones show here.
    drive.write("MARVOLAN.CNF", ffff.bytes());
    type("x");
    getconf(name);
    EXPECT_EQ(conf.maxns, 999);
    EXPECT_EQ(conf.prlines, 60);
    drive.write("MARVOLAN.CNF", tail_cut.bytes().substr(0, tail_cut.bytes().size() - 3));
    type("x");
    getconf(name);
    std::vector<std::pair<std::string, std::string>> want = {{"ONE", "TXT"}};
    EXPECT_EQ(exception_list(), want);
}

TEST_F(ConfFile, RawModeIsSwitchedAsSoonAsItIsRead) {
    Layout file;
    file.flags = "NY";
    // Signature line and drives take 12 bytes, the empty categories 26, and the two flags 2, so
    // the file ends right after the Y for rawmode.
    drive.write("MARVOLAN.CNF", file.settings().substr(0, 12 + 26 + 2));
    type("x");
    EXPECT_EQ(getconf(name), 1);
    EXPECT_EQ(conf.rawmode, 1);
    uint16_t info = 0;
    dos_getdevinfo(1, &info);
    // Handle 1 is standard output, and bit 5 of its device information word is set while the
    // device is in raw mode.
    EXPECT_EQ(info & 0x20, 0x20);
}

TEST_F(ConfFile, MissingFileAndDriveNotReadyLeaveEverything) {
    type("x");
    // Not a default, so finding 77 at the end shows that neither failed read touched the settings.
    conf.prwidth = 77;
    EXPECT_EQ(getconf("C:\\NONE.CNF"), 1);
    EXPECT_EQ(console(), shown("Configuration file C:\\NONE.CNF not found, configuration unchanged", false, true));
    type("n");
    EXPECT_EQ(getconf("A:\\MARVOLAN.CNF"), 1);
    EXPECT_NE(console().find("DOS error 8002h reading drive A:"), std::string::npos);
    EXPECT_EQ(conf.prwidth, 77);
}

TEST_F(ConfFile, OutOfMemoryInTheListKeepsTheScreenMethod) {
    Layout file;
    file.words[7] = 0xb000;
    file.words[8] = 1;   // monochrome direct video
    for (int i = 0; i < 200; ++i) file.exceptions.emplace_back(std::to_string(i).insert(0, 1, 'F'), "X");
    drive.write("MARVOLAN.CNF", file.bytes());
    // Room for the drive check's sector buffer, not for the whole list.
    core_setbudget(uint64_t{1} << 30);
    // The part of the budget already in use, which the next call adds to, so that 1024 bytes are
    // free whatever earlier code holds.
    uint64_t held = (uint64_t{1} << 30) - coreleft();
    core_setbudget(held + 1024);
    type("x");
    EXPECT_EQ(getconf(name), 1);
    // Unlike after a file that ends too early, the screen method read from the file stays in
    // force.
    EXPECT_EQ(conf.screenio, 1);
    auto list = exception_list();
    ASSERT_FALSE(list.empty());
    EXPECT_LT(list.size(), 200u);
    EXPECT_EQ(list[0].first, "F0");
    bool found = false;
    // The message goes to the direct video screen, at a row that this test does not fix, so each
    // of the 25 rows is searched.
    for (int r = 0; r < 25; ++r) found = found || row(r) == "Out of memory in getconf - hit any key";
    EXPECT_TRUE(found);
}

TEST_F(ConfFile, FailedSaveKeepsTheOldFile) {
    drive.write("MARVOLAN.CNF", "the user's settings");
    conf.prwidth = -1;   // FFFFh cannot be stored
    type("x");
    putconf(name);
    EXPECT_EQ(console(), shown("Error writing configuration file", true, true));
    EXPECT_EQ(drive.read("MARVOLAN.CNF"), "the user's settings");
    // One entry means that the unfinished new file is gone as well as the old one being kept.
    EXPECT_EQ(drive.entries(), 1);
}

// The indexing program saved its settings after ours were read: replaced
// only with a Y.
TEST_F(ConfFile, AFileThatAnotherProgramChangedIsReplacedOnlyWithAY) {
    Layout theirs;
    theirs.categories[0] = "Theirs";
    drive.write("MARVOLAN.CNF", Layout{}.bytes());
    // Reading notes the state of the file, against which putconf later compares.
    ASSERT_EQ(getconf(name), 0);
    console();
    drive.write("MARVOLAN.CNF", theirs.bytes());
    const std::string kAsked = "\a\x1b[25;1H" + kHigh +
                               "C:\\MARVOLAN.CNF changed by another program, replace it (Y/N)? " + kNorm + "\x1b[K \b";
    type("n");
    putconf(name);
    EXPECT_EQ(console(), kAsked + "N\r\n");
    EXPECT_EQ(drive.read("MARVOLAN.CNF"), theirs.bytes());

    // Answering n did not note their version as seen, so the next save asks again.
    type("y");
    putconf(name);
    EXPECT_EQ(console(), kAsked + "Y\r\n");
    // The file read at the start had no exceptions, so conf gives the plain default layout,
    // without COMMAND.COM.
    EXPECT_EQ(drive.read("MARVOLAN.CNF"), Layout{}.bytes());
    putconf(name);   // our own save is the file seen now
    EXPECT_EQ(console(), "");
    EXPECT_EQ(drive.entries(), 1);
}

TEST_F(ConfFile, AFileThatAnotherProgramHoldsLockedIsNotReplaced) {
    drive.write("MARVOLAN.CNF", "theirs, being written");
    DosFileLock theirs;
    ASSERT_EQ(dos_lockfile(drive.path("MARVOLAN.CNF").string(), 0, nullptr, &theirs), 0);
    type("x");
    putconf(name);
    // Held until putconf has returned, so that the save meets the lock.
    dos_unlock(&theirs);
    EXPECT_EQ(console(), shown("C:\\MARVOLAN.CNF in use by another program, configuration info not saved", true, true));
    EXPECT_EQ(drive.read("MARVOLAN.CNF"), "theirs, being written");
    EXPECT_EQ(drive.entries(), 1);
}

TEST_F(ConfFile, SaveRefusals) {
    // A path that leads through this file cannot be opened, which gives a failure to create the
    // new file.
    drive.write("PLAIN", "a file, not a folder");
    type("x");
    putconf("C:\\PLAIN\\MARVOLAN.CNF");
    EXPECT_EQ(console(), shown("Unable to open C:\\PLAIN\\MARVOLAN.CNF, configuration info not saved", true, true));

    // A blank is refused before the drive (A is not mapped) is looked at.
    type("x");
    putconf("A:\\MY CONF.CNF");
    EXPECT_EQ(console(), shown("You don't really want a blank in the middle\nof the file name do you?", false, true));
    type("x");
    putconf("C:\\MY CONF.CNF");
    console();
    EXPECT_FALSE(drive.exists("MY CONF.CNF"));
    // The one entry is PLAIN, so none of the refused saves left anything behind.
    EXPECT_EQ(drive.entries(), 1);
}

}   // namespace
