/*
 * Builds .ARC archives in memory, patches single header bytes and runs readarc on them. One test
 * checks the members listed from sound headers of several methods, the other the fault text for
 * damaged ones.
 */
#include <gtest/gtest.h>

#include "mkcat/indexer/arc.h"
#include "mkcat/indexer/medium.h"
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

using mkcat::Entry;

// One line per member, with date, time and size as plain numbers; an empty extension leaves the
// dot.
std::string members(const Entry& e) {
    std::string out;
    for (const Entry& m : e.members) {
        out += m.name + "." + m.ext + " " + std::to_string(m.date) + " " + std::to_string(m.time) + " " +
               std::to_string(m.size) + "\n";
    }
    return out;
}

TEST(MkcatArc, MembersComeFromTheHeadersOfEveryMethod) {
    std::string packed = arcmember("PACKED.DOC", "xyz", 0x1021, 0x0400);
    packed[1] = 3;   // packed: the original size is its own
    packed.replace(25, 4, le32(700));
    std::string old = arcmember("OLD.COM", "12345", 0x0f00, 0);
    old[1] = 1;   // the first method has no original size
    // Without these 4 bytes the header is 25 long, as readarc expects for method 1.
    old.erase(25, 4);
    std::string info = arcmember("COMMENT", "text", 0, 0);
    info[1] = 20;   // an information record, not a member
    Entry e;
    std::string fault;
    ASSERT_TRUE(mkcat::readarc(
        mkcat::memoryview(packed + old + info + arcmember("noext", "", 1, 2) + arcend() + "\x1a\x1a padding"), e,
        fault))
        << fault;
    // PACKED.DOC shows 700, its original size, though 3 bytes are stored; OLD.COM shows its stored
    // size, 5. The bytes after the end marker are not read.
    EXPECT_EQ(members(e), "PACKED.DOC 4129 1024 700\nOLD.COM 3840 0 5\nNOEXT. 1 2 0\n");
}

TEST(MkcatArc, DamagedArchivesSayWhereAndKeepNoMembers) {
    std::string good = arcmember("A.TXT", "abc", 1, 2) + arcend();
    std::string longname = good, noname = good, noend = good;
    longname.replace(2, 13, "ABCDEFGHIJ.TX");   // no NUL in the 13 bytes
    noname[2] = '\0';
    // The good archive has a 29-byte header and 3 stored bytes, so its end marker starts at offset
    // 32. Cut to 20 the header is incomplete, to 31 one stored byte is lacking, and to 32 only the
    // marker is gone. NINECHARS is one character too long for a DOS name.
    const std::pair<std::string, const char*> cases[] = {
        {"", "no end marker"},
        {"PK\3\4", "no header marker at offset 0"},
        {good.substr(0, 20), "header cut short at offset 0"},
        {good.substr(0, 31), "member A.TXT cut short"},
        {good.substr(0, 32), "no end marker"},
        {good.substr(0, 32) + "x" + arcend(), "no header marker at offset 32"},
        {longname, "bad member name at offset 0"},
        {noname, "bad member name at offset 0"},
        {arcmember("NINECHARS.TXT", "", 1, 2) + arcend(), "bad member name at offset 0"},
        {arcmember("A\nB.TXT", "", 1, 2) + arcend(), "bad member name at offset 0"},
    };
    for (const auto& [bytes, why] : cases) {
        SCOPED_TRACE(why);
        Entry e;
        e.members.push_back(Entry{});
        std::string fault;
        EXPECT_FALSE(mkcat::readarc(mkcat::memoryview(bytes), e, fault));
        EXPECT_EQ(fault, why);
    }
}

}   // namespace
