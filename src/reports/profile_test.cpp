/*
 * Checks how a printer profile is chosen, found and parsed, by running getprinter against files on
 * a temporary drive with typed keys. A test writes a profile built from a list of value lines,
 * types the answers and compares the screen output and the global profile with what the file
 * should give. Two tests call parsevalues directly on single lines. The profile outlives a call to
 * getprinter, so tests that read more than once clear its loaded flag, or all of it, to be asked
 * again.
 */
#include "reports/profile.h"

#include "console/fitline.h"
#include "reports/control.h"
#include "reports/profilefield.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dos/datafiles.h"
#include "dos/keyboard.h"
#include "dos/resolve.h"
#include "testsupport/dialog.h"
#include "testsupport/tempdrive.h"

namespace {

// ANSI attribute sequences: 1 turns bold on, 0 resets it, and 37;40 is white on black. The
// sequence that ends in K elsewhere clears the rest of the line.
const std::string kHigh = "\x1b[1;37;40m";
const std::string kNorm = "\x1b[0;37;40m";

// A message with a beep on a new line, without a wait.
std::string shown(const std::string& text) { return "\a\r\n" + kHigh + text + kNorm + "\x1b[K"; }

// The question getprinter puts first. The name in it is already completed from KTZPRINT and the
// built-in default, so def is the full name shown and not what was typed.
std::string asked(const std::string& def) {
    return "\r\nName of printer configuration file (default " + def + "):\r\n";
}

// The twenty value lines of a full profile.
std::vector<std::string> values() {
    // clang-format off
    return {"27,64", "27,64,27,50", "27,64,15,27,48", "27,64", "3", "2", "35", "5", "9", "8",
            "4", "86", "40", "12", "179", "196", "218", "191", "192", "217"};
    // clang-format on
}

// A profile file: comments, the hyphen line, the two names, then a label
// line and a value line for each value given.
std::string profiletext(const std::vector<std::string>& vals, const std::string& hyphens = "-----------") {
    // skipcomments stops at the first line that starts with four hyphens, so the text above it may
    // be anything else and a longer row of hyphens also counts.
    std::string text = "A test printer\nwith two comment lines\n" + hyphens + "\n";
    text += "Printer name\nTest printer\nLabel id\nFrom the test library\n";
    // The label lines are all alike because fields are told apart by their position alone. A
    // shorter list of values gives a file that ends early.
    for (const std::string& v : vals) text += "field\n" + v + "\n";
    return text;
}

class Profile : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A KTZPRINT set in the shell that runs the tests, or left by an earlier test, would
        // change the default name.
        unsetenv("KTZPRINT");
        // The installed data folder: the folder of drive D, empty at first.
        dos_setdatafolders({data.string()});
    }

    // getprinter with the keys typed; no key may be left over.
    int read(const std::string& keys) {
        // Discards earlier output, so that a test compares only what this read shows.
        console();
        // The '#' marks the end of the keys. If getprinter asks for fewer keys than were typed,
        // the check below gets one of those instead; if it asks for more, the mark itself is used
        // up.
        type(keys + "#");
        int result = getprinter();
        EXPECT_EQ(dos_getch(), '#') << "keys left over";
        return result;
    }

    // Byte 0 is the count, so a stored zero byte is part of the string and does not end it.
    static std::string bytes(const uint8_t* field) {
        return std::string(reinterpret_cast<const char*>(field + 1), field[0]);
    }

    // Drive B leads to a folder that does not exist, for the test of a drive that cannot be read.
    // The data folder's path is taken from this drive, so drive must be declared before data.
    TempDrive drive{'C', ";B=/nonexistent-talbrick-drive"};
    std::filesystem::path data = drive.path("share");
};

// The capacity also selects the form: with 1 the value is a single byte without a count, otherwise
// a count followed by that many bytes.
struct ValueCase {
    const char* line;
    int capacity;
    std::string stored;   // the bytes of a string, or the one byte
};

TEST_F(Profile, ValueLinesAndTheBytesTheyStore) {
    // Commas and spaces separate numbers, in runs too, but a tab does not. A number keeps its low
    // eight bits: 300 is 256 + 44 and stores 0x2c, and -1 stores 0xff. Numbers beyond the capacity
    // are dropped, and an empty line gives count 0, or byte 0 for a single value.
    const ValueCase cases[] = {
        {"27,69", 20, "\x1b\x45"},
        {"27, 69", 20, "\x1b\x45"},
        {"27 69", 20, "\x1b\x45"},
        {" 27 ,, 69 ", 20, "\x1b\x45"},
        {"27,\t69", 20, "\x1b"},       // a token starts at its first character
        {"1,2,X,3", 20, "\x01\x02"},   // a token without a number ends the list
        {"7A,8", 20, "\x07\x08"},      // a number is read from the token's start
        {"-1,255,256,300,+5", 20, std::string("\xff\xff\x00\x2c\x05", 5)},
        {"0", 10, std::string(1, '\0')},
        {"1,2,3,4,5,6,7,8,9,10,11,12", 10, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a"},
        {"", 20, ""},
        {"  ", 20, ""},
        {"X,27", 20, ""},
        {"32", 1, " "},
        {"27 69", 1, "\x1b"},
        {"-1", 1, "\xff"},
        {"", 1, std::string(1, '\0')},
        {"none", 1, std::string(1, '\0')},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        uint8_t field[1 + kInitCapacity];
        // The fill shows bytes that were never written: with a zeroed buffer the rows that expect
        // 0 would pass even if parsevalues stored nothing.
        std::fill(std::begin(field), std::end(field), 0xAA);
        parsevalues(c.line, field, c.capacity);
        std::string got = c.capacity == 1 ? std::string(1, static_cast<char>(field[0])) : bytes(field);
        EXPECT_EQ(got, c.stored);
    }
}

// The count must stop at the capacity too. Index 20 is the last byte of the field, as byte 0 holds
// the count, so the twentieth number lands there and the other five have no place.
TEST_F(Profile, TwentyFiveNumbersStoreTheFirstTwenty) {
    std::string line;
    for (int i = 1; i <= 25; ++i) line += std::to_string(i) + (i < 25 ? "," : "");
    uint8_t field[1 + kInitCapacity];
    parsevalues(line.c_str(), field, kInitCapacity);
    ASSERT_EQ(field[0], 20);
    EXPECT_EQ(field[20], 20);
}

TEST_F(Profile, ReadsEveryFieldInFileOrder) {
    drive.write("KTZPRINT.DEF", profiletext(values()));
    ASSERT_EQ(read("\r"), 0);
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\r\nConfigured for Test printer\r\n");
    EXPECT_EQ(profile.loaded, 1);
    EXPECT_STREQ(profile.labelid.get(), "From the test library");
    // The file has 27,64, which is ESC and '@'.
    EXPECT_EQ(bytes(profile.init), "\x1b@");
    // The final '2' is written \x32 because a hex escape takes every hex digit after it: "\x1b2"
    // would be one escape and not two characters.
    EXPECT_EQ(bytes(profile.labelinit), "\x1b@\x1b\x32");
    EXPECT_EQ(bytes(profile.coverinit), "\x1b@\x0f\x1b\x30");
    EXPECT_EQ(bytes(profile.deinit), "\x1b@");
    const uint8_t geometry[] = {profile.labelmargin, profile.labelcolumns, profile.labelwidth,
                                profile.labelsep,    profile.labellength,  profile.labelprintable,
                                profile.covermargin, profile.coverwidth,   profile.coverlength};
    // Compared as int, so that a failure prints numbers and not characters.
    EXPECT_EQ(std::vector<int>(std::begin(geometry), std::end(geometry)),
              (std::vector<int>{3, 2, 35, 5, 9, 8, 4, 86, 40}));
    EXPECT_EQ(bytes(profile.coveradvance), "\x0c");
    // Only a single zero byte means a pause; here the advance is one byte 12, a form feed.
    EXPECT_FALSE(pauseadvance());
    const uint8_t box[] = {profile.boxside,       profile.boxtop,       profile.boxupperleft,
                           profile.boxupperright, profile.boxlowerleft, profile.boxlowerright};
    EXPECT_EQ(std::vector<int>(std::begin(box), std::end(box)), (std::vector<int>{179, 196, 218, 191, 192, 217}));
}

// The profile's text is shown as it stands: \f and \t highlight only the
// program's own texts.
TEST_F(Profile, PrinterNameIsShownWithoutHighlightCodes) {
    std::string text = profiletext(values());
    // The search respects case, so it passes over "A test printer" in the comment lines and finds
    // the name line. The 12 is the length of the text replaced.
    text.replace(text.find("Test printer"), 12, "Laser\fjet\tII");
    drive.write("KTZPRINT.DEF", text);
    ASSERT_EQ(read("\r"), 0);
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\r\nConfigured for Laser\fjet\tII\r\n");
}

TEST_F(Profile, CarriageReturnsDropAndTopBitsClear) {
    std::string text = profiletext(values());
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // 'T' is 0x54, and with bit 7 set 0xd4; the name must still be shown with a plain 'T'.
    crlf.replace(crlf.find("Test printer"), 1, "\xd4");   // 'T' with bit 7 set
    drive.write("KTZPRINT.DEF", crlf);
    ASSERT_EQ(read("\r"), 0);
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\r\nConfigured for Test printer\r\n");
    // The last field of the file: it is right only if the carriage returns shifted none of the
    // lines before it.
    EXPECT_EQ(profile.boxlowerright, 217);
}

TEST_F(Profile, ZeroPageAdvanceMeansPauseBeforePages) {
    std::vector<std::string> vals = values();
    // Index 13 is the cover page advance, counted from 0 in file order.
    vals[13] = "0";
    // An empty value still takes its line, so the fields after it keep their places.
    vals[14] = "";   // box side
    drive.write("KTZPRINT.DEF", profiletext(vals));
    ASSERT_EQ(read("\r"), 0);
    EXPECT_TRUE(pauseadvance());
    EXPECT_EQ(profile.boxside, 0);
}

TEST_F(Profile, SecondReadDoesNotAskUntilCleared) {
    drive.write("KTZPRINT.DEF", profiletext(values()));
    ASSERT_EQ(read("\r"), 0);
    // No keys are needed, as the loaded flag ends getprinter before the question.
    EXPECT_EQ(read(""), 0);
    EXPECT_EQ(console(), "");

    std::vector<std::string> vals = values();
    vals[0] = "1,2,3";
    drive.write("OTHER.DEF", profiletext(vals));
    // Clears the flag alone and leaves the file name, which then becomes the next default.
    // resetprofile would forget both.
    profile.loaded = 0;
    ASSERT_EQ(read("other.def\r"), 0);
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\x1b[KOTHER.DEF\r\nConfigured for Test printer\r\n");
    EXPECT_EQ(bytes(profile.init), "\x01\x02\x03");
    profile.loaded = 0;
    EXPECT_EQ(read("\r"), 0);
    EXPECT_EQ(console().substr(0, asked("OTHER.DEF").size()), asked("OTHER.DEF"));
}

struct NameCase {
    const char* ktzprint;   // nullptr: unset
    const char* keys;
    const char* shown_default;
    const char* read_from;   // host file under the drive that is read
};

// The name is put together from its parts: a variable that is only a folder takes the default file
// name, and a bare name takes the default's extension. The last row types a bare name, which also
// takes its folder from the default shown.
TEST_F(Profile, DefaultNameFromTheVariableAndTheAnswer) {
    drive.write("PRN/KTZPRINT.DEF", profiletext(values()));
    drive.write("PRN/EPSON.DEF", profiletext(values()));
    drive.write("EPSON.DEF", profiletext(values()));
    const NameCase cases[] = {
        {"C:\\PRN\\", "\r", "C:\\PRN\\KTZPRINT.DEF", "PRN/KTZPRINT.DEF"},
        {"EPSON", "\r", "EPSON.DEF", "EPSON.DEF"},
        {"C:\\PRN\\EPSON.DEF", "\r", "C:\\PRN\\EPSON.DEF", "PRN/EPSON.DEF"},
        {"C:\\PRN\\", "EPSON\r", "C:\\PRN\\KTZPRINT.DEF", "PRN/EPSON.DEF"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.ktzprint);
        // The name kept from the row before would otherwise win over KTZPRINT.
        resetprofile();
        setenv("KTZPRINT", c.ktzprint, 1);
        ASSERT_EQ(read(c.keys), 0);
        EXPECT_EQ(console().substr(0, asked(c.shown_default).size()), asked(c.shown_default));
        // The files have the same contents, so only the path tells which of them was meant.
        EXPECT_EQ(dos_hostpath(profile.filename.get()), drive.path(c.read_from).string());
    }
}

// The N answers the retry question of the drive check, which runs before the file is opened, so no
// "not found" follows. The completed name is kept although the read failed.
TEST_F(Profile, AnswerWithOnlyADriveMeansTheDefaultFileThere) {
    EXPECT_EQ(read("B:\rN"), 1);
    EXPECT_STREQ(profile.filename.get(), "B:KTZPRINT.DEF");
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\x1b[KB:\r\n" + "\a\r\n" + kHigh +
                             "DOS error 8002h reading drive B:, is disk properly inserted?\r\n" + kNorm + "\x1b[K" +
                             "B: is /nonexistent-talbrick-drive in TALBRICK_DRIVES, which cannot be read\r\n" +
                             "Hit Y to retry, N to cancel operation:  \bN\r\n");
    EXPECT_EQ(profile.loaded, 0);
}

TEST_F(Profile, EscapeCancels) {
    // The file is there and valid, so a read that ignored ESC would return 0.
    drive.write("KTZPRINT.DEF", profiletext(values()));
    EXPECT_EQ(read("\x1b"), 1);
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "*** Command aborted ***\r\n");
    EXPECT_EQ(profile.loaded, 0);
}

struct FailCase {
    const char* what;
    std::string text;   // nullptr-free file contents
    std::string message;
};

TEST_F(Profile, EveryReadFailureNamesItsCause) {
    // Nineteen values: the file ends after box lower left, and the read of the twentieth field
    // fails.
    std::vector<std::string> to_lower_left = values();
    to_lower_left.pop_back();
    std::string broken = profiletext(values());
    broken.pop_back();   // the last value line has no line feed
    const FailCase cases[] = {
        {"three hyphens are a comment", "comment\n---\nmore\n", "Unable to find string ---- marking end of comments"},
        {"no printer name", "comment\n----\nPrinter name\n", "Error reading printer name field"},
        {"no label id", "----\nPrinter name\nP\nLabel id\n", "Error reading label id field"},
        {"no first field", "----\nPrinter name\nP\nLabel id\nL\nfield\n",
         "Error reading printer 1,2,... init field from printer config file"},
        {"ends after box lower left", profiletext(to_lower_left),
         "Error reading box lower right field from printer config file"},
        {"last line without a line feed", broken, "Error reading box lower right field from printer config file"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetprofile();
        drive.write("KTZPRINT.DEF", c.text);
        EXPECT_EQ(read("\r"), 1);
        std::string out = console();
        // Only the end is compared, since a failure after the printer name comes below the
        // "Configured for" line.
        EXPECT_EQ(out.substr(out.size() - shown(c.message).size()), shown(c.message));
        EXPECT_EQ(profile.loaded, 0);
        // The next report asks again.
        EXPECT_EQ(read("\x1b"), 1);
        EXPECT_EQ(console().substr(0, asked("KTZPRINT.DEF").size()), asked("KTZPRINT.DEF"));
    }
}

// readfields stores straight into the profile, so a failed read leaves it partly filled and only
// the loaded flag tells that it is incomplete. Five values reach the label margin; the sixth
// field, label columns, fails and stays 0.
TEST_F(Profile, FieldsBeforeAFailureStayInPlace) {
    std::vector<std::string> vals = values();
    vals.resize(5);
    drive.write("KTZPRINT.DEF", profiletext(vals));
    EXPECT_EQ(read("\r"), 1);
    EXPECT_EQ(bytes(profile.deinit), "\x1b@");
    EXPECT_EQ(profile.labelmargin, 3);
    EXPECT_EQ(profile.labelcolumns, 0);
    EXPECT_STREQ(profile.labelid.get(), "From the test library");
}

// A typed name is looked for only where it points, so the hint gives one place and no data folder.
TEST_F(Profile, MissingFile) {
    EXPECT_EQ(read("NONE.DEF\r"), 1);
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\x1b[KNONE.DEF\r\n" + shown("File NONE.DEF not found") +
                             "\r\nLooked for " + drive.path("NONE.DEF").string() + " (KTZPRINT unset)\x1b[K");
}

// The default name, not found where the user works, is read from the data
// folder, and a line names the file read.
TEST_F(Profile, DefaultNameNotHereIsReadFromTheInstalledProfile) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "KTZPRINT.DEF") << profiletext(values());
    // The space answers the wait after the line that names the installed file.
    ASSERT_EQ(read("\r "), 0);
    // The line waits for a key, so the dialog after it cannot clear it unread.
    std::string path = midcut((data / "KTZPRINT.DEF").string(), 65);
    // The path is cut to 65 characters because " - hit any key" takes 14 of the line's 79.
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\r\n\r\n" + kHigh + "Using the installed profile\r\n" + path + kNorm +
                             "\x1b[K" + kHigh + " - hit any key" + kNorm + "\r\nConfigured for Test printer\r\n");
    EXPECT_EQ(profile.loaded, 1);
    EXPECT_EQ(bytes(profile.coverinit), "\x1b@\x0f\x1b\x30");
    // The kept name is the one chosen and not the path in the data folder, so the next question
    // offers the plain default again.
    EXPECT_STREQ(profile.filename.get(), "KTZPRINT.DEF");
}

TEST_F(Profile, AProfileHereComesBeforeTheInstalledOne) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "KTZPRINT.DEF") << profiletext(values());
    std::vector<std::string> here = values();
    // Only the file on the drive has 7 here, so the init string tells which of the two was read.
    here[0] = "7";
    drive.write("KTZPRINT.DEF", profiletext(here));
    ASSERT_EQ(read("\r"), 0);
    EXPECT_EQ(console(), asked("KTZPRINT.DEF") + "\r\nConfigured for Test printer\r\n");
    EXPECT_EQ(bytes(profile.init), "\x07");
}

// A name typed or kept from before, and KTZPRINT, are never replaced.
TEST_F(Profile, OnlyTheDefaultNameAloneFallsBack) {
    // A valid profile is installed, so a wrong fallback would make the read succeed.
    std::filesystem::create_directories(data);
    std::ofstream(data / "KTZPRINT.DEF") << profiletext(values());
    const std::string here = drive.path("KTZPRINT.DEF").string();
    struct Case {
        const char* ktzprint;   // nullptr: unset
        const char* before;     // an answer at an earlier read, or nullptr
        const char* answer;
        std::string looked;   // the line under "File ... not found"
    };
    // In the first row the default's own name is typed, and typing it is enough to rule out the
    // data folder. The second keeps a name from an earlier failed read. The third reaches the same
    // file as the first, but through KTZPRINT.
    const Case cases[] = {
        {nullptr, nullptr, "KTZPRINT.DEF\r", "Looked for " + here + " (KTZPRINT unset)"},
        {nullptr, "OTHER.DEF\r", "\r", "Looked for " + drive.path("OTHER.DEF").string() + " (KTZPRINT unset)"},
        {"C:\\", nullptr, "\r", "Looked for " + here + " (KTZPRINT=C:\\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looked);
        resetprofile();
        if (c.ktzprint) setenv("KTZPRINT", c.ktzprint, 1);
        if (c.before) read(c.before);
        console();
        EXPECT_EQ(read(c.answer), 1);
        std::string shownnow = console();
        EXPECT_TRUE(shownnow.ends_with("not found\x1b[0;37;40m\x1b[K\r\n" + c.looked + "\x1b[K")) << shownnow;
        EXPECT_EQ(profile.loaded, 0);
        // The variable belongs to the process and would carry over into the next row.
        unsetenv("KTZPRINT");
    }
}

// The line names both places, its paths shortened to fit 79 columns.
TEST_F(Profile, MissingDefaultAndNoInstalledProfileSayWhereTheyWereLookedFor) {
    // The data folder was never created, so both places fail.
    EXPECT_EQ(read("\r"), 1);
    std::string said = console();
    std::string start = asked("KTZPRINT.DEF") + "\r\n" + shown("File KTZPRINT.DEF not found") + "\r\n";
    ASSERT_EQ(said.substr(0, start.size()), start);
    std::string line = said.substr(start.size());
    ASSERT_TRUE(line.ends_with("\x1b[K"));
    // Drops the three bytes of the clear sequence, which take no room on the screen, before the
    // width is measured.
    line.resize(line.size() - 3);
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(line.rfind("Looked for /", 0), 0u) << line;
    // The temporary paths vary in length and may be cut in the middle, so only the fixed words and
    // the ends of the paths are checked.
    EXPECT_NE(line.find("KTZPRINT.DEF, then in /"), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("/share (KTZPRINT unset)")) << line;
    EXPECT_EQ(profile.loaded, 0);
}

}   // namespace
