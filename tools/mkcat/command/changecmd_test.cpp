// mkcat update and remove on catalogues of host folders and of
// descriptions: what stays, what goes, and nothing written on a fault.
#include "mkcat/command/changecmd.h"

#include <regex>

#include "testsupport/indexfixture.h"

namespace {

// Runs the mkcat commands on files in the test's own directory and checks the exit status, the
// lines on standard error and the catalogue that results. A test builds CAT.DIR from host folders
// or, through describe_as, from a description, then runs update or remove on it and reads it back
// through described. Where a command must be refused, the file's bytes are compared with a copy
// taken before.
class MkcatChange : public IndexTest {
  protected:
    // The description of a catalogue, its disk lines without the sizes and
    // dates of the host that indexed it.
    std::string described(const std::string& name) const {
        Run r = mkcat("describe " + name + " > .described");
        EXPECT_EQ(r.status, 0) << r.errors;
        std::string text = bytes(".described");
        // The dot does not match a line end, so only the rest of the disk line goes: "disk WORK
        // total=362496 free=0" becomes "disk WORK". The pattern takes volume names without spaces.
        return std::regex_replace(text, std::regex("(disk [^ ]+) total=.*"), "$1");
    }
    void describe_as(const std::string& name, const std::string& text) const {
        putbytes(".text", text);
        Run r = mkcat(".text " + name);
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_EQ(r.status, 0) << r.errors;
    }
    // DOS file times count seconds in twos, so an even second comes back unchanged in the file
    // lines.
    const std::string when = "1990-05-06 07:08:10";
};

TEST_F(MkcatChange, UpdateKeepsTheCommentsOfWhatStays) {
    hostfile("WORK/KEEP.TXT", "kept", when);
    hostfile("WORK/CHANGE.TXT", "old", when);
    hostfile("WORK/GONE.TXT", "gone", when);
    hostfile("WORK/UTIL/TOOL.COM", "tool", when);
    hostfile("SPARE/S.TXT", "s", when);
    ASSERT_EQ(mkcat("index CAT.DIR WORK SPARE").status, 0);
    // The same files as indexed, with the same sizes and dates, now carrying comments, so that
    // update later finds no differences but those made below.
    describe_as("CAT.DIR",
                "disk WORK\n"
                "diskcomment \"Work disk\" category=Work\n"
                "file CHANGE.TXT 3 1990-05-06 07:08:10 comment=Changing\n"
                "file GONE.TXT 4 1990-05-06 07:08:10 comment=Going\n"
                "file KEEP.TXT 4 1990-05-06 07:08:10 comment=Kept category=Text\n"
                "dir \\UTIL\n"
                "dircomment \"Utilities\"\n"
                "file TOOL.COM 4 1990-05-06 07:08:10 comment=Tool\n"
                "disk SPARE\n"
                "file S.TXT 1 1990-05-06 07:08:10 comment=Spare\n");
    // The date stays the same and only the size goes from 3 to 7, which must be enough to count as
    // changed.
    hostfile("WORK/CHANGE.TXT", "changed", when);
    std::remove(path("WORK/GONE.TXT").c_str());
    // The added file lies in a subdirectory, so update has to compare below the root as well.
    hostfile("WORK/UTIL/NEW.TXT", "new", when);
    Run r = mkcat("update CAT.DIR WORK");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find("WORK: WORK, 1 added, 1 removed, 1 changed\n"), std::string::npos) << r.errors;
    // CHANGE.TXT keeps its comment although its size is new, GONE.TXT takes its comment with it,
    // and NEW.TXT starts with none. SPARE was not named as a source and keeps its entry.
    // "Utilities" comes back without quotes, as one word needs none.
    EXPECT_EQ(described("CAT.DIR"),
              "# disk 1\n"
              "disk WORK\n"
              "diskcomment \"Work disk\" category=Work\n"
              "file CHANGE.TXT 7 1990-05-06 07:08:10 comment=Changing\n"
              "file KEEP.TXT 4 1990-05-06 07:08:10 comment=Kept category=Text\n"
              "dir \\UTIL\n"
              "dircomment Utilities\n"
              "file NEW.TXT 3 1990-05-06 07:08:10\n"
              "file TOOL.COM 4 1990-05-06 07:08:10 comment=Tool\n"
              "# disk 2\n"
              "disk SPARE\n"
              "file S.TXT 1 1990-05-06 07:08:10 comment=Spare\n");
}

// Two disks of one name: update asks which, --disk N says it; a source
// whose volume is not there is add's job. Nothing is written on a fault.
TEST_F(MkcatChange, UpdateNamesTheDiskByNumberWhenTwoShareAName) {
    hostfile("WORK/NEW.TXT", "new", when);
    // The comments First and Second are all that tells the two disks apart in the result.
    describe_as("CAT.DIR",
                "disk WORK\nfile A.TXT 1 1990-01-01 comment=First\n"
                "disk WORK\nfile A.TXT 1 1990-01-01 comment=Second\n");
    std::string before = bytes("CAT.DIR");
    // The first command is refused because the name fits two disks, the second because 3 is past
    // the last disk.
    const std::pair<const char*, const char*> refused[] = {
        {"update CAT.DIR WORK",
         "mkcat: CAT.DIR: WORK: 2 disks are named WORK (disks 1 and 2): say which with --disk N, as mkcat "
         "describe numbers them (mkcat add adds a new disk)\n"},
        {"update CAT.DIR --disk 3 WORK", "mkcat: CAT.DIR: WORK: --disk 3: the catalogue has disks 1 to 2\n"},
    };
    for (const auto& [args, error] : refused) {
        Run r = mkcat(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.errors.find(error), std::string::npos) << r.errors;
        // The commands share one catalogue, so a write by a refused one would also spoil the cases
        // after it.
        EXPECT_EQ(bytes("CAT.DIR"), before);
    }
    // The folder gives the disk its name, and no disk OTHER exists; update must refuse it and not
    // append it.
    hostfile("OTHER/X.TXT", "x", when);
    Run other = mkcat("update CAT.DIR OTHER");
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(other.errors.find("mkcat: CAT.DIR: OTHER: no disk OTHER in the catalogue (mkcat add adds a new disk)\n"),
              std::string::npos)
        << other.errors;
    EXPECT_EQ(bytes("CAT.DIR"), before);

    // The folder holds NEW.TXT alone, so A.TXT and its comment Second go from disk 2, while disk 1
    // of the same name keeps its own.
    ASSERT_EQ(mkcat("update CAT.DIR --disk 2 WORK").status, 0);
    EXPECT_EQ(described("CAT.DIR"),
              "# disk 1\ndisk WORK\nfile A.TXT 1 1990-01-01 comment=First\n"
              "# disk 2\ndisk WORK\nfile NEW.TXT 3 1990-05-06 07:08:10\n");
}

TEST_F(MkcatChange, RemoveTakesOutOneDiskAndRefusesAnUnknownOne) {
    // The disk to be removed stands in the middle, and the one after it has a directory, a comment
    // and an archive with a member, which must all stay attached when the disk before them goes.
    describe_as("CAT.DIR",
                "disk ONE\nfile A.TXT 1 1990-01-01\n"
                "disk TWO\ndiskcomment Second\ndir \\SUB\narc B.ARC 2 1990-01-01\nmember M.TXT 1 1990-01-01\n"
                "disk THREE\ndir \\DOCS\nfile C.TXT 3 1990-01-01 comment=Third\narc D.ARC 2 1990-01-01\n"
                "member N.TXT 1 1990-01-01\n");
    std::string before = bytes("CAT.DIR");
    // TWO exists and FOUR does not: one unknown name must keep the known disk from being removed
    // too.
    Run unknown = mkcat("remove CAT.DIR TWO FOUR");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.errors, "mkcat: CAT.DIR: no disk FOUR in the catalogue\n");
    EXPECT_EQ(bytes("CAT.DIR"), before);

    // The name is given in lower case and still finds the disk; the message shows it as TWO.
    Run r = mkcat("remove CAT.DIR two");
    ASSERT_EQ(r.status, 0) << r.errors;
    // The one file is B.ARC; its member M.TXT is not counted. The one subdirectory is \SUB.
    EXPECT_EQ(r.errors, "TWO: removed, 1 file, 1 subdirectory\n");
    EXPECT_EQ(described("CAT.DIR"),
              "# disk 1\ndisk ONE\nfile A.TXT 1 1990-01-01\n"
              "# disk 2\ndisk THREE\ndir \\DOCS\nfile C.TXT 3 1990-01-01 comment=Third\narc D.ARC 2 1990-01-01\n"
              "member N.TXT 1 1990-01-01\n");
    // Numbers follow the catalogue as it now is: disk 1 is ONE, and THREE remains as the only
    // disk.
    ASSERT_EQ(mkcat("remove CAT.DIR --disk 1").status, 0);
    std::string damaged = bytes("CAT.DIR").substr(0, 60);
    // The cut copy gets a name of its own, so that CAT.DIR stays whole for the last check.
    putbytes("CUT.DIR", damaged);
    Run cut = mkcat("remove CUT.DIR THREE");
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.errors, "mkcat: CUT.DIR: damaged; mkcat describe shows where the program stops reading\n");
    EXPECT_EQ(bytes("CUT.DIR"), damaged);
    EXPECT_EQ(described("CAT.DIR"),
              "# disk 1\ndisk THREE\ndir \\DOCS\nfile C.TXT 3 1990-01-01 comment=Third\narc D.ARC 2 1990-01-01\n"
              "member N.TXT 1 1990-01-01\n");
}

}   // namespace
