// Export records of the volume listing.
#include <string>

#include "testsupport/vollistfixture.h"

namespace {

// The record of one disk in an export file (the line that starts with it).
std::string record(const std::string& file, const std::string& volume) {
    // The search takes the opening quote but no closing one, because blanks pad the volume to
    // eleven characters before its closing quote.
    size_t at = file.find("\"" + volume);
    if (at == std::string::npos) return "";
    return file.substr(at, file.find("\r\n", at) + 2 - at);
}

TEST_F(VolListTest, ExportWithCommentsMatchesItsExpectedFile) {
    conf.prlines = 2;   // page starts write nothing in an export
    // Two lines to a page make listdisk call startpage during the run. With headers off,
    // putheading returns before it counts the page, so run.page stays 1 and pagebreak is not
    // reached.
    std::string shown = list("0ye,LIST.EXP\r");
    EXPECT_EQ(shown.find("headers"), std::string::npos);
    std::string file = bytes("LIST.EXP");
    EXPECT_EQ(file, golden("export_comma.exp"));
    EXPECT_EQ(record(file, "WORK"), "\"WORK       \",10240,362496,12,2,6,5,88,Y,\"Daily work disk\",\"Business\"\r\n");
    // A disk without a comment record still gets both quoted fields, so the records of one file
    // have the same number of fields.
    EXPECT_EQ(record(file, "ARCHIVE"), "\"ARCHIVE    \",0,1213952,6,1,11,30,87,N,\"\",\"\"\r\n");
}

TEST_F(VolListTest, ExportRecordVariants) {
    struct Case {
        const char* keys;
        uint16_t datestyle;
        const char* work;
    } cases[] = {
        {"0ne,A.EXP\r", 0, "\"WORK       \",10240,362496,12,2,6,5,88,Y\r\n"},
        {"0ne;A.EXP\ry", 3, "\"WORK       \";10240;362496;12;2;5;6;88;Y\r\n"},
        {"0ne\tA.EXP\ry", 2, "\"WORK       \"\t10240\t362496\t12\t2\t88\t6\t5\tY\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The same date comes out as 6,5,88 in style 0, 5;6;88 in style 3 and 88, 6, 5 in style 2.
        conf.datestyle = c.datestyle;
        setdatestyle();
        list(c.keys);
        EXPECT_EQ(record(bytes("A.EXP"), "WORK"), c.work);
    }
}

TEST_F(VolListTest, QuotesInsideExportFieldsAreDoubled) {
    // The volume is padded by its seven stored characters, so four blanks follow it however many
    // quotes are doubled. The category, a single quote, becomes four: the pair inside and the two
    // around it.
    loadcat(
        "disk \"5\\\"25 #1\" free=1 date=1988-06-05 boot=N\n"
        "diskcomment \"The \\\"good\\\" disk, 5.25\\\"\" category=\"\\\"\"\n");
    list("0ye,Q.EXP\r");
    EXPECT_EQ(bytes("Q.EXP"),
              "\"5\"\"25 #1    \",1,362496,0,0,6,5,88,N,\"The \"\"good\"\" disk, 5.25\"\"\",\"\"\"\"\r\n");
}

TEST_F(VolListTest, LaterCommentRecordOfADiskReplacesTheEarlierOne) {
    // The later record counts as a whole: it has no category, so the field is empty and the
    // earlier record's Business is not kept.
    loadcat(std::string(kFiveDisks) + "diskcomment \"Relabelled work disk\" disk=0\n");
    list("0ye,R.EXP\r");
    EXPECT_EQ(record(bytes("R.EXP"), "WORK"),
              "\"WORK       \",10240,362496,12,2,6,5,88,Y,\"Relabelled work disk\",\"\"\r\n");
}

// Volume names that differ only in their last characters, and free space
// and dates that tie: every character of the name decides.
TEST_F(VolListTest, SortsGoByEveryCharacterOfTheVolume) {
    // The names are loaded in descending order and differ only in the eleventh character, so a
    // sort that left ties as loaded would fail. SPARE leads all three orders: by name, by its
    // larger free space and by its later date.
    loadcat(
        "disk VOLUMENAME2 free=10 date=1988-06-05\n"
        "disk VOLUMENAME1 free=10 date=1988-06-05\n"
        "disk VOLUMENAME free=10 date=1988-06-05\n"
        "disk SPARE free=20 date=1988-06-06\n");
    const std::pair<const char*, const char*> cases[] = {
        {"0ne,A.EXP\r", "SPARE VOLUMENAME VOLUMENAME1 VOLUMENAME2"},
        {"1ne,A.EXP\ry", "SPARE VOLUMENAME VOLUMENAME1 VOLUMENAME2"},
        {"2ne,A.EXP\ry", "SPARE VOLUMENAME VOLUMENAME1 VOLUMENAME2"},
    };
    for (const auto& [keys, order] : cases) {
        SCOPED_TRACE(keys);
        list(keys);
        std::string volumes, file = bytes("A.EXP");
        // Each step goes just past a line end; after the last record that is file.size(), which
        // ends the loop.
        for (size_t at = 0; at < file.size(); at = file.find("\r\n", at) + 2) {
            std::string volume = file.substr(at + 1, file.find('"', at + 1) - at - 1);
            volume.erase(volume.find_last_not_of(' ') + 1);
            volumes += (volumes.empty() ? "" : " ") + volume;
        }
        EXPECT_EQ(volumes, order);
    }
}

}   // namespace
