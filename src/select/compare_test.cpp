#include "select/compare.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "catalogue/access.h"
#include "select/presort.h"
#include "select/qsort.h"
#include "select/sortkeys.h"
#include "testsupport/catfixture.h"

namespace {

// Entries 0-7 on WORK, 8-9 on GAMES.
const char kFiles[] = R"(
disk WORK date=1988-06-05
diskcomment "Work disk"
file WS.COM 21376 1987-05-12 10:20 comment="word processor" category=Business
file ZAP.EXE 500 1987-05-12 09:00 category=apple
dir \UTIL
arc X.ARC 40112 1988-02-01 comment=ARCHIVE category=Utilities
member B.COM 10240 1987-11-30 14:02:10
member A.DOC 300 1987-11-30
arc A.ARC 1000 1988-02-01
member Z.TXT 10 1988-01-01
disk GAMES date=1989-01-01
file ZAP.EXE 500 1987-05-12 09:00 category=APPLE
file CHESS.COM 9000 1989-01-01
)";

// These values are used as file indices, so they must follow the order of the entries in kFiles.
// The disk comment takes index 0, while the disk and dir lines take none. kLabel is indexed by the
// same numbers and has to change along with them.
enum : uint16_t { DISKNOTE, WS, ZAP, X_ARC, B_COM, A_DOC, A_ARC, Z_TXT, ZAP2, CHESS };
const char* const kLabel[] = {"(disk)", "WS", "ZAP", "X.ARC", "B", "A.DOC", "A.ARC", "Z", "ZAP2", "CHESS"};

using Keys = std::vector<SortKey>;
using Order = std::vector<uint16_t>;

class CompareTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        mkcat("CAT.DIR", kFiles);
        load("C:\\CAT.DIR");
        // Nine file, arc and member lines plus the disk comment. Any other count would mean that
        // the enumerators no longer point at their entries.
        ASSERT_EQ(catalogue.nf, 10);
    }

    // Entries past the new keys keep their old contents; nsortkeys stops the comparison before it
    // reaches them. The keys stay in force after the call, which some tests use to compare single
    // files after a sort.
    static void use(const Keys& keys) {
        for (size_t k = 0; k < keys.size(); ++k) sortkeys[k] = keys[k];
        nsortkeys = static_cast<uint16_t>(keys.size());
    }

    static std::string labels(const Order& order) {
        std::string text;
        for (uint16_t i : order) text += std::string(text.empty() ? "" : " ") + kLabel[i];
        return text;
    }

    // The list is taken by value, so a test can sort the same input several times, as the .ARC
    // test does with its list of the WORK disk.
    static std::string sorted(const Keys& keys, Order order) {
        use(keys);
        qsort(order.data(), static_cast<uint16_t>(order.size()), comparefiles);
        return labels(order);
    }
};

struct Case {
    Keys keys;
    Order in;
    const char* out;
};

// Up to six entries, so only the insertion pass runs and entries that
// compare equal keep their places.
TEST_F(CompareTest, EveryKeyInBothDirections) {
    // Ties show in the expected text as input order. With key 7 the disk comment and CHESS both
    // lack a category and stay in that order in both directions, because a result of 0 goes on to
    // the next key before the direction is applied. Likewise ZAP2 and ZAP, both of 500 bytes and
    // one name, keep their places under keys 5 and 1.
    const Case cases[] = {
        {{{1, 1}}, {WS, ZAP, B_COM, CHESS}, "B CHESS WS ZAP"},
        {{{1, -1}}, {WS, ZAP, B_COM, CHESS}, "ZAP WS CHESS B"},
        {{{2, 1}}, {Z_TXT, ZAP, A_DOC, WS}, "WS A.DOC ZAP Z"},
        {{{2, -1}}, {Z_TXT, ZAP, A_DOC, WS}, "Z ZAP A.DOC WS"},
        {{{3, 1}}, {WS, CHESS, ZAP}, "CHESS WS ZAP"},
        {{{3, -1}}, {CHESS, WS, ZAP}, "WS ZAP CHESS"},
        {{{4, 1}}, {X_ARC, WS, B_COM, CHESS}, "WS CHESS X.ARC B"},   // a member by its ARC file
        {{{4, -1}}, {WS, X_ARC, CHESS, B_COM}, "X.ARC B WS CHESS"},
        {{{5, 1}}, {WS, ZAP, B_COM, Z_TXT}, "Z ZAP B WS"},
        {{{5, -1}}, {ZAP, Z_TXT, WS, B_COM}, "WS B ZAP Z"},
        {{{6, 1}}, {B_COM, WS, A_DOC, ZAP}, "ZAP WS A.DOC B"},   // same date: the time decides
        {{{6, -1}}, {ZAP, A_DOC, WS, B_COM}, "B A.DOC WS ZAP"},
        {{{7, 1}}, {WS, DISKNOTE, X_ARC, ZAP, CHESS}, "(disk) CHESS ZAP WS X.ARC"},
        {{{7, -1}}, {WS, DISKNOTE, X_ARC, ZAP, CHESS}, "X.ARC WS ZAP (disk) CHESS"},
        {{{8, 1}}, {DISKNOTE, WS, CHESS, X_ARC}, "CHESS X.ARC WS (disk)"},   // WORD before Work
        {{{8, -1}}, {DISKNOTE, WS, CHESS, X_ARC}, "(disk) WS X.ARC CHESS"},
        {{{9, 1}}, {B_COM, X_ARC, WS, Z_TXT}, "Z WS B X.ARC"},
        {{{9, -1}}, {Z_TXT, WS, B_COM, X_ARC}, "B X.ARC WS Z"},
        {{{10, 1}}, {ZAP, WS, B_COM}, "B WS ZAP"},
        {{{10, -1}}, {B_COM, WS, ZAP}, "ZAP WS B"},
        {{{5, -1}, {1, 1}}, {ZAP2, CHESS, ZAP, Z_TXT}, "CHESS ZAP2 ZAP Z"},
        {{{1, 1}, {0, 1}, {3, 1}}, {ZAP, ZAP2, WS}, "WS ZAP2 ZAP"},   // a later 0 is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(sorted(c.keys, c.in), c.out);
    }
}

TEST_F(CompareTest, CategoriesAndCommentsIgnoreLetterCase) {
    // Compared byte by byte the two would differ, as capitals come before small letters. Folded,
    // they tie, and adding the disk key below shows that a tie passes on to the next key.
    use({{7, 1}});
    uint16_t a = ZAP, b = ZAP2;   // "apple" and "APPLE"
    EXPECT_EQ(comparefiles(&a, &b), 0);
    use({{7, 1}, {3, 1}});
    EXPECT_GT(comparefiles(&a, &b), 0);   // then GAMES before WORK
}

// The container check after two equal .ARC keys heads every group with its
// ARC file, also where the ARC file's name sorts after its members'.
TEST_F(CompareTest, ArcFilesHeadTheirMembersInEitherDirection) {
    const Order work = {DISKNOTE, WS, ZAP, X_ARC, B_COM, A_DOC, A_ARC, Z_TXT};
    // In the first row B.COM and X.ARC tie on keys 9 and 10, since both count as X and ARC there.
    // At the name key the container check then puts X.ARC first, although B sorts before X. That
    // result is not multiplied by the direction, so the third row still has X.ARC ahead of its
    // members. The last row never counts two equal .ARC keys and skips the check.
    const Case cases[] = {
        {{{9, 1}, {10, 1}, {1, 1}}, work, "(disk) A.ARC Z WS X.ARC A.DOC B ZAP"},
        {{{9, 1}, {10, 1}, {1, -1}}, work, "(disk) A.ARC Z WS X.ARC B A.DOC ZAP"},
        {{{9, -1}, {10, -1}, {1, 1}}, work, "ZAP X.ARC A.DOC B WS A.ARC Z (disk)"},
        {{{1, 1}}, {X_ARC, A_DOC, B_COM}, "A.DOC B X.ARC"},   // without the .ARC keys, by name alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(sorted(c.keys, c.in), c.out);
    }
}

// Archives and files of one name on two disks.
const char kTwoDisks[] = R"(
disk ALPHA
arc TOOLS.ARC 900 1988-01-01
member A.COM 100 1988-01-01
member Z.COM 200 1988-01-01
file README.TXT 10 1988-01-01
file TOOLS.COM 50 1988-01-01
disk BETA
file MISC.COM 30 1988-01-01
arc TOOLS.ARC 800 1988-01-01
member A.COM 100 1988-01-01
member Z.COM 200 1988-01-01
file README.TXT 10 1988-01-01
)";

// Calls the SetUp of CatalogueTest and not that of CompareTest, so that kFiles is never loaded and
// the indices count from the first entry of kTwoDisks.
class SameNamesTest : public CompareTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        mkcat("TWO.DIR", kTwoDisks);
        load("C:\\TWO.DIR");
        ASSERT_EQ(catalogue.nf, 10);
    }

    // NAME.EXT@VOLUME of each entry.
    static std::string names(const Order& order) {
        std::string text;
        for (uint16_t i : order) {
            const FileRecord& f = fileat(i);
            std::string volume = diskof(i).volume;
            // Volume names are stored padded with blanks. For a name of blanks alone the search
            // returns npos, and npos + 1 wraps to 0, which erases the whole text.
            volume.erase(volume.find_last_not_of(' ') + 1);
            text += std::string(text.empty() ? "" : " ") + f.name + "." + f.ext + "@" + volume;
        }
        return text;
    }
};

// With .ARC name and extension equal, every archive is followed by its own
// members and copies of a file keep their catalogue order, whatever the
// directions and whatever order the entries come in: the comparison is an
// order, not a check of neighbours alone.
TEST_F(SameNamesTest, EveryArchiveHeadsItsOwnMembersWhateverTheInputOrder) {
    const struct {
        Keys keys;
        const char* out;
    } cases[] = {
        {{{9, 1}, {10, 1}, {1, 1}},
         "MISC.COM@BETA README.TXT@ALPHA README.TXT@BETA TOOLS.ARC@ALPHA A.COM@ALPHA Z.COM@ALPHA "
         "TOOLS.ARC@BETA A.COM@BETA Z.COM@BETA TOOLS.COM@ALPHA"},
        {{{9, 1}, {10, 1}, {1, -1}},
         "MISC.COM@BETA README.TXT@ALPHA README.TXT@BETA TOOLS.ARC@ALPHA Z.COM@ALPHA A.COM@ALPHA "
         "TOOLS.ARC@BETA Z.COM@BETA A.COM@BETA TOOLS.COM@ALPHA"},
        {{{9, 1}, {10, -1}, {1, 1}},
         "MISC.COM@BETA README.TXT@ALPHA README.TXT@BETA TOOLS.COM@ALPHA TOOLS.ARC@ALPHA A.COM@ALPHA "
         "Z.COM@ALPHA TOOLS.ARC@BETA A.COM@BETA Z.COM@BETA"},
        {{{9, -1}, {10, 1}, {1, 1}},
         "TOOLS.ARC@ALPHA A.COM@ALPHA Z.COM@ALPHA TOOLS.ARC@BETA A.COM@BETA Z.COM@BETA TOOLS.COM@ALPHA "
         "README.TXT@ALPHA README.TXT@BETA MISC.COM@BETA"},
        {{{9, -1}, {10, -1}, {2, 1}, {1, 1}},
         "TOOLS.COM@ALPHA TOOLS.ARC@ALPHA A.COM@ALPHA Z.COM@ALPHA TOOLS.ARC@BETA A.COM@BETA Z.COM@BETA "
         "README.TXT@ALPHA README.TXT@BETA MISC.COM@BETA"},
    };
    Order catalogue_order(10);
    for (uint16_t i = 0; i < 10; ++i) catalogue_order[i] = i;
    std::vector<Order> inputs = {catalogue_order, Order(catalogue_order.rbegin(), catalogue_order.rend())};
    std::mt19937 rng(21);
    for (int k = 0; k < 30; ++k) {
        inputs.push_back(catalogue_order);
        std::shuffle(inputs.back().begin(), inputs.back().end(), rng);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        for (Order order : inputs) {
            const std::string given = names(order);
            use(c.keys);
            sortbykeys(order.data(), static_cast<uint16_t>(order.size()));
            ASSERT_EQ(names(order), c.out) << "from " << given;
        }
    }
}

// Names that use every character of their fields and differ only at
// the end: volumes of 11 (padded with blanks), names of 8, extensions of 3.
class LongNamesTest : public SameNamesTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        mkcat("LONG.DIR",
              "disk VOLUMENAME2\nfile ABCDEFGH.TX2 1 1988-01-01\n"
              "disk VOLUMENAME\nfile ABCDEFG.TXT 1 1988-01-01\n"
              "disk VOLUMENAME1\nfile ABCDEFGH.TXT 1 1988-01-01\nfile ABCDEFGI.TX1 1 1988-01-01\n");
        load("C:\\LONG.DIR");
        ASSERT_EQ(catalogue.nf, 4);
    }
};

TEST_F(LongNamesTest, EveryCharacterOfANameCounts) {
    const struct {
        Keys keys;
        const char* out;
    } cases[] = {
        {{{3, 1}, {1, 1}},
         "ABCDEFG.TXT@VOLUMENAME ABCDEFGH.TXT@VOLUMENAME1 ABCDEFGI.TX1@VOLUMENAME1 "
         "ABCDEFGH.TX2@VOLUMENAME2"},
        {{{1, -1}, {2, 1}},
         "ABCDEFGI.TX1@VOLUMENAME1 ABCDEFGH.TX2@VOLUMENAME2 ABCDEFGH.TXT@VOLUMENAME1 "
         "ABCDEFG.TXT@VOLUMENAME"},
    };
    for (const auto& c : cases) {
        Order order = {0, 1, 2, 3};
        use(c.keys);
        sortbykeys(order.data(), 4);
        EXPECT_EQ(names(order), c.out);
    }
}

TEST_F(CompareTest, KeyElevenPutsTheCheckedDiskFirstWhateverFollows) {
    // Disks are numbered from 0 in the order of the disk lines.
    checkdisk = 1;   // GAMES
    // Two files on the checked disk compare equal at once, so ZAP2 and CHESS keep their input
    // order and the name key is not reached. Files off that disk go on to the later keys.
    EXPECT_EQ(sorted({{11, 1}, {1, 1}}, {WS, ZAP2, CHESS}), "ZAP2 CHESS WS");
    // The direction of key 11 is ignored, hence the same result for -1.
    EXPECT_EQ(sorted({{11, -1}, {1, 1}}, {WS, ZAP2, CHESS}), "ZAP2 CHESS WS");
    // Still compared with the keys that the sort above left behind.
    uint16_t zap = ZAP2, chess = CHESS;
    EXPECT_EQ(comparefiles(&zap, &chess), 0);
    checkdisk = 0;   // WORK: a member counts where its ARC file lies
    EXPECT_EQ(sorted({{11, 1}, {1, 1}}, {CHESS, B_COM, ZAP2, WS}), "B WS CHESS ZAP2");
}

TEST_F(CompareTest, KeyChangedLooksAtTheKeysInUse) {
    use({{3, 1}, {1, 1}});
    EXPECT_EQ(keychanged(WS, ZAP), 1);
    // Cutting the count leaves the name key in the table but out of use, so two files on WORK no
    // longer differ.
    nsortkeys = 1;   // as the listing leaves it: the disk name only
    EXPECT_EQ(keychanged(WS, ZAP), 0);
    EXPECT_EQ(keychanged(WS, CHESS), 1);
    EXPECT_EQ(keychanged(0xFFFF, CHESS), 0);
    // The first key is tested before any comparison, whatever nsortkeys says.
    sortkeys[0].key = 0;
    EXPECT_EQ(keychanged(WS, CHESS), 0);
}

// The kept side answers only for the file it belongs to: a walk that
// comes back to a file, skips one or asks twice answers as keychanged.
TEST_F(CompareTest, KeyChangeAnswersAsKeyChangedFromFileToFile) {
    use({{3, 1}, {1, 1}});
    nsortkeys = 1;
    const uint16_t walk[][2] = {{0xFFFF, WS}, {WS, ZAP},    {ZAP, CHESS}, {ZAP, WS},
                                {WS, WS},     {CHESS, ZAP}, {ZAP, CHESS}, {ZAP, CHESS}};
    KeyChange change;
    for (const auto& [a, b] : walk) {
        SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
        EXPECT_EQ(change.between(a, b), keychanged(a, b));
    }
}

// A few thousand files over 8 disks from few names, sizes and dates, so
// that many compare equal on some keys; every fifth file an .ARC member,
// a few of them with a container that lies outside the table. Volume names
// of up to 11 characters that differ at their ends; two subdirectories of
// each of two names, and files whose subdirectory lies outside the table.
// The description of mkcat, with the raw disk and dir fields. With
// `unique`, names of eight letters and sizes up to a billion, so that no
// two files are alike.
std::string randomcatalogue(std::mt19937& rng, uint16_t files, bool unique = false) {
    const char* const texts[] = {"Games", "GAMES", "business", "Utilities"};
    const char* const volumes[] = {"DISK0", "VOLUMENAME2", "VOLUMENAME", "DISK1", "VOLUMENAME1"};
    std::string text;
    for (int d = 0; d < 8; ++d) text += std::string("disk ") + volumes[d % 5] + "\n";
    for (int s = 0; s < 6; ++s) text += "dir \\D" + std::to_string(s % 4) + "\n";
    auto pick = [&](int n) { return static_cast<int>(rng() % n); };
    int lastdisk = 0;
    for (uint16_t i = 0; i < files; ++i) {
        std::string name = std::string(1, static_cast<char>('A' + pick(6))) + std::to_string(pick(3));
        int size = pick(5) * 100;
        if (unique) {
            name.clear();
            for (int c = 0; c < 8; ++c) name += static_cast<char>('A' + pick(26));
            size = pick(1000000000);
        }
        std::string ext = i % 5 == 0 ? "ARC" : pick(2) ? "COM" : "TXT";
        int date = 0x1021 + pick(4), time = pick(3);
        int disk = pick(8), dir = pick(8);
        if (i % 5 == 1) {   // a member of the ARC file before it
            disk = lastdisk | 0x8000;
            dir = i % 50 == 1 ? 0xF000 : i - 1;
        }
        lastdisk = disk;
        text += "file " + name + "." + ext + " " + std::to_string(size) + " " + std::to_string(date) + " " +
                std::to_string(time) + " disk=" + std::to_string(disk) + " dir=" + std::to_string(dir);
        if (pick(3) > 0) text += std::string(" category=") + texts[pick(4)];
        if (pick(3) > 0) text += std::string(" comment=") + texts[pick(4)];
        text += "\n";
    }
    return text;
}

Keys randomkeys(std::mt19937& rng) {
    Keys keys(1 + rng() % kMaxSortKeys);
    // Key numbers run from 0 to 11, so skipped zeros, the checked-disk key and repeated keys all
    // can occur.
    for (SortKey& k : keys) k = {static_cast<int16_t>(rng() % 12), static_cast<int16_t>(rng() % 2 ? 1 : -1)};
    return keys;
}

class CompareRandomTest : public CompareTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The tables are allocated anew after the limit is raised to the 3000 files that the test
        // loads.
        dropcat();
        conf.maxnf = 3000;
        ASSERT_EQ(alloccat(), 0);
    }
};

TEST_F(CompareRandomTest, QsortLeavesEveryTableOrderedByTheKeys) {
    std::mt19937 rng(3);
    mkcat("RANDOM.DIR", randomcatalogue(rng, 3000));
    load("C:\\RANDOM.DIR");
    ASSERT_EQ(catalogue.nf, 3000);
    // Sizes 0 to 30 one by one, then 161, 292 and so on up to 2912.
    for (uint32_t n = 0; n <= 3000; n += n < 30 ? 1 : 131) {
        Order order(n);
        // Drawn with repetition, so one file can stand in a table several times and must compare
        // equal to itself.
        for (uint16_t& e : order) e = static_cast<uint16_t>(rng() % 3000);
        Order before = order;
        use(randomkeys(rng));
        checkdisk = static_cast<uint16_t>(rng() % 8);
        qsort(order.data(), static_cast<uint16_t>(n), comparefiles);
        SCOPED_TRACE(n);
        for (uint32_t k = 1; k < n; ++k) ASSERT_LE(comparefiles(&order[k - 1], &order[k]), 0) << k;
        // Sorting both copies by index shows that qsort lost and doubled no entry. It has to
        // follow the check of neighbours, since it destroys the order by keys.
        std::sort(before.begin(), before.end());
        std::sort(order.begin(), order.end());
        ASSERT_EQ(before, order);
    }
}

// Sorting with each file's keys worked out beforehand gives the order of
// the comparison itself, entry for entry, also for entries that point
// nowhere; half of the tables hold every file at most once, so that many
// of them have no two entries alike.
TEST_F(CompareRandomTest, SortByKeysGivesTheOrderOfTheComparison) {
    std::mt19937 rng(5);
    mkcat("RANDOM.DIR", randomcatalogue(rng, 3000));
    load("C:\\RANDOM.DIR");
    Order everyfile(3010);
    for (uint16_t i = 0; i < everyfile.size(); ++i) everyfile[i] = i;
    for (uint32_t n = 0; n <= 3000; n += n < 30 ? 1 : 97) {
        Order order(n);
        if (n % 2 == 0) {
            std::shuffle(everyfile.begin(), everyfile.end(), rng);
            std::copy_n(everyfile.begin(), n, order.begin());
        } else {
            for (uint16_t& e : order) e = static_cast<uint16_t>(rng() % 3010);
        }
        Order expected = order;
        use(randomkeys(rng));
        checkdisk = static_cast<uint16_t>(rng() % 8);
        qsort(expected.data(), static_cast<uint16_t>(n), comparefiles);
        sortbykeys(order.data(), static_cast<uint16_t>(n));
        ASSERT_EQ(order, expected) << n;
    }
}

// Where only the disk and the subdirectory count, a key change is seen
// without working out the sides: it must still answer as the comparison
// does, for members, containers outside the table, disks of one name and
// subdirectories of one name.
TEST_F(CompareRandomTest, AKeyChangeByPlaceAnswersAsTheComparison) {
    std::mt19937 rng(13);
    mkcat("RANDOM.DIR", randomcatalogue(rng, 3000));
    load("C:\\RANDOM.DIR");
    const Keys placekeys[] = {{{3, 1}}, {{4, -1}}, {{3, 1}, {4, 1}}, {{4, 1}, {3, -1}}, {{3, 1}, {0, 1}, {4, 1}}};
    for (const Keys& keys : placekeys) {
        use(keys);
        KeyChange change;
        for (int k = 0; k < 3000; ++k) {
            uint16_t a = static_cast<uint16_t>(rng() % 3010), b = static_cast<uint16_t>(rng() % 3010);
            if (k % 3 == 0) b = static_cast<uint16_t>(a + 1);   // neighbours: often one place
            ASSERT_EQ(change.between(a, b), comparefiles(&a, &b) != 0) << a << " " << b;
        }
    }
}

// Files that all differ, each in the table once, by random keys that end
// with the name or the size: most tables have no two entries alike, so the
// sort that stands in for the qsort on them must give its order too.
TEST_F(CompareRandomTest, SortByKeysOfFilesThatAllDifferGivesTheOrderOfTheComparison) {
    std::mt19937 rng(11);
    mkcat("UNIQUE.DIR", randomcatalogue(rng, 3000, true));
    load("C:\\UNIQUE.DIR");
    Order everyfile(3000);
    for (uint16_t i = 0; i < everyfile.size(); ++i) everyfile[i] = i;
    for (uint32_t n = 0; n <= 3000; n += n < 30 ? 1 : 97) {
        std::shuffle(everyfile.begin(), everyfile.end(), rng);
        Order order(everyfile.begin(), everyfile.begin() + n), expected = order;
        Keys keys = randomkeys(rng);
        keys.back() = {static_cast<int16_t>(rng() % 2 ? kKeyName : kKeySize), static_cast<int16_t>(rng() % 2 ? 1 : -1)};
        use(keys);
        checkdisk = static_cast<uint16_t>(rng() % 8);
        qsort(expected.data(), static_cast<uint16_t>(n), comparefiles);
        sortbykeys(order.data(), static_cast<uint16_t>(n));
        ASSERT_EQ(order, expected) << n;
        // A table in order already, sorted again.
        qsort(expected.data(), static_cast<uint16_t>(n), comparefiles);
        sortbykeys(order.data(), static_cast<uint16_t>(n));
        ASSERT_EQ(order, expected) << n << ", sorted again";
    }
}

}   // namespace
