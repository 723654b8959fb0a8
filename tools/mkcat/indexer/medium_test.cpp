// Cutting a medium to what a catalogue holds.
#include <gtest/gtest.h>

#include "mkcat/indexer/medium.h"

namespace {

using mkcat::Entry;
using mkcat::Folder;
using mkcat::Medium;

// Checks keepwithin against one small fixed medium, cut under a table of limits. Each case builds
// a fresh disk, since the cut changes it in place, then compares the remaining tree as text and
// the exact wording of the warnings. Members are blank entries, because only their number matters
// here.
Entry file(const char* name, size_t members) {
    Entry e;
    e.name = name;
    e.ext = "TXT";
    e.members.resize(members);
    return e;
}

// \ (A, B with two members), \D1 (C), \D1\D2 (D), \D3 (E).
Medium disk() {
    // Five files and two members make seven entries, so a file limit of 7 cuts nothing and 6 loses
    // just E.
    Medium m;
    m.folders = {Folder{"\\", {file("A", 0), file("B", 2)}}, Folder{"\\D1", {file("C", 0)}},
                 Folder{"\\D1\\D2", {file("D", 0)}}, Folder{"\\D3", {file("E", 0)}}};
    return m;
}

// "\PATH: NAME NAME ..." of each folder.
std::string tree(const Medium& m) {
    std::string out;
    for (const Folder& f : m.folders) {
        out += f.path + ":";
        for (const Entry& e : f.files) {
            out.append(" ").append(e.name);
            // An archive left with no members prints like a plain file, so under a limit of 2 B
            // appears without a suffix and only the warning tells of its lost members.
            if (!e.members.empty()) out.append("+").append(std::to_string(e.members.size()));
        }
        out += "\n";
    }
    return out;
}

TEST(MkcatLimits, AMediumIsCutAtTheFirstEntryThatPassesACatalogueLimit) {
    struct Case {
        size_t files, subdirs;
        const char* kept;
        std::vector<std::string> warnings;
    };
    // The last case passes both limits: dropping \D3 leaves six entries, then A, B and its two
    // members fill the limit of 4, so C is named and D counted as the one more.
    const Case cases[] = {
        {7, 3, "\\: A B+2\n\\D1: C\n\\D1\\D2: D\n\\D3: E\n", {}},
        {6,
         3,
         "\\: A B+2\n\\D1: C\n\\D1\\D2: D\n\\D3:\n",
         {"a catalogue holds 6 files and members: \\D3\\E.TXT and 0 more files left out"}},
        {3,
         3,
         "\\: A B+1\n\\D1:\n\\D1\\D2:\n\\D3:\n",
         {"a catalogue holds 3 files and members: \\B.TXT listed with 1 of its 2 members, and 3 more files left out"}},
        {2,
         3,
         "\\: A B\n\\D1:\n\\D1\\D2:\n\\D3:\n",
         {"a catalogue holds 2 files and members: \\B.TXT listed with 0 of its 2 members, and 3 more files left out"}},
        {1,
         3,
         "\\: A\n\\D1:\n\\D1\\D2:\n\\D3:\n",
         {"a catalogue holds 1 files and members: \\B.TXT and 3 more files left out"}},
        {7,
         1,
         "\\: A B+2\n\\D1: C\n",
         {"a catalogue holds 1 subdirectories: \\D1\\D2 and 1 more subdirectory left out, with 2 files"}},
        {4,
         2,
         "\\: A B+2\n\\D1:\n\\D1\\D2:\n",
         {"a catalogue holds 2 subdirectories: \\D3 and 0 more subdirectories left out, with 1 file",
          "a catalogue holds 4 files and members: \\D1\\C.TXT and 1 more file left out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.files) + " files, " + std::to_string(c.subdirs) + " subdirectories");
        Medium m = disk();
        mkcat::keepwithin(m, c.files, c.subdirs);
        EXPECT_EQ(tree(m), c.kept);
        EXPECT_EQ(m.warnings, c.warnings);
    }
}

}   // namespace
