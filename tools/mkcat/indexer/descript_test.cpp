// What a disk says of its files, taken with a warning wherever it is not
// what the catalogue can hold: long and non-ASCII descriptions, names not
// on the disk, files that are no text; and nothing of it with
// --no-comments.
#include "mkcat/indexer/descript.h"

#include "catalogue/access.h"
#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

TEST(Descriptions, NamePlainOrQuotedThenTheText) {
    std::vector<mkcat::Description> d = mkcat::descriptions(
        "A.TXT one\r\n\"long name.txt\"  two words \r\n\tB.TXT\r\n\r\nC.TXT\tthree\nD.TXT\n"
        "\"no end three\n\"\" none\n");
    std::string found;
    for (const mkcat::Description& one : d) found += "[" + one.name + "|" + one.text + "]";
    EXPECT_EQ(found, "[A.TXT|one][long name.txt|two words ][C.TXT|three]");
}

class MkcatDescript : public IndexTest {
  protected:
    // mkcat index of the folder DISK: its warnings, without the one of a
    // host disk too large for the catalogue, and the comments of the files.
    std::string index(const std::string& options, std::string& comments) {
        Run r = mkcat("index " + options + " OUT.DIR DISK");
        EXPECT_EQ(r.status, 0) << r.errors;
        std::string errors = r.errors;
        if (errors.find("mkcat: DISK: disk of ") == 0) errors.erase(0, errors.find('\n') + 1);
        load("C:\\OUT.DIR");
        for (uint32_t i = 0; i < catalogue.nf; ++i) {
            const FileRecord& f = catalogue.files[i];
            if (filecomment(f) == nullptr) continue;
            comments += *f.name != '\0' ? std::string(f.name) + "." + f.ext : "dir " + std::to_string(f.dir);
            comments += " [" + std::string(filecomment(f)) + "]\n";
        }
        return errors;
    }
};

TEST_F(MkcatDescript, LongForeignAndMissingDescriptionsAndFilesThatAreNoTextAreWarnings) {
    std::string longer(300, 'w');
    hostfile("DISK/DESCRIPT.ION",
             "\"long file name.txt\" A long name in quotes\r\n"
             "SHORT.TXT " +
                 longer +
                 "\r\n"
                 "été.doc Résumé ─ 5€\r\n"
                 "GONE.TXT Not on the disk\r\n"
                 "sub\tIn a subdirectory\r\n",
             "1990-01-01 00:00:00");
    for (const char* name : {"long file name.txt", "SHORT.TXT", "été.doc"}) {
        hostfile(std::string("DISK/") + name, "x", "1990-01-01 00:00:00");
    }
    hostfile("DISK/SUB/DESCRIPT.ION", std::string("X.TXT \0\xff", 8), "1990-01-01 00:00:00");
    hostfile("DISK/SUB/BIN.ZIP", zipstored({{"file_id.diz", std::string("\x01\x02\0", 3), 0x0f7e, 0}}),
             "1990-01-01 00:00:00");
    std::string comments;

    EXPECT_EQ(index("", comments),
              "mkcat: DISK: \\SUB\\BIN.ZIP: FILE_ID.DIZ is not a text file, no comment read from it\n"
              "mkcat: DISK: \\SUB\\DESCRIPT.ION: not a text file, no descriptions read\n"
              "mkcat: DISK: \\SHORT.TXT: comment of 300 characters cut to 254\n"
              "mkcat: DISK: \\ÉTÉ.DOC: comment taken with € as _, é as e, ─ as _\n"
              "mkcat: DISK: \\DESCRIPT.ION: GONE.TXT is not in the folder, its description left out\n"
              "DISK: DISK, 6 files, 1 subdirectory\n");
    EXPECT_EQ(comments, "SHORT.TXT [" + longer.substr(0, 254) +
                            "]\n"
                            "LONG FIL.TXT [A long name in quotes]\n"
                            "\x90T\x90.DOC [Resume _ 5_]\n"
                            "dir 1 [In a subdirectory]\n");

    std::filesystem::remove(path("OUT.DIR"));
    comments.clear();
    EXPECT_EQ(index("--no-comments", comments), "DISK: DISK, 6 files, 1 subdirectory\n");
    EXPECT_EQ(comments, "");
}

}   // namespace
