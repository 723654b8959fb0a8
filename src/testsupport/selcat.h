// Selection tests: a small catalogue of four disks (the last one empty), and the dialogs run on
// it with the keys typed.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "select/criteria.h"
#include "select/sortkeys.h"
#include "testsupport/catfixture.h"

// Entry numbers are file indices. TOOLS.ARC is entry 2, so its members'
// dir fields (2) name \GAMES if taken for a subdirectory.
inline const char kSelectCatalogue[] = R"(
disk WORK date=1988-06-05
diskcomment "Daily work disk" category=Business       # 0
dir \UTIL
dircomment "Handy tools" category=Tools               # 1
arc TOOLS.ARC 40112 1998-12-31 10:00 category=Utilities
member PKXARC.COM 10240 1999-01-01 14:02:10           # 3
member README 300 2005-12-31 23:59                    # 4
dir \
file WS.COM 21376 1987-05-12 10:20 comment="Word processor" category=Business
file LETTER.TXT 2048 1988-01-01 00:00 comment=Letter  # 6
file REPORT.DOC 1500000 1988-12-31 23:58 comment=draft category=Business
disk WORKS date=1999-03-01
diskcomment                                           # 8
dir \GAMES
file CHESS.COM 9000 2003-06-15 comment=Chess category=Games
file OLD.ARC 5000 2006-01-01                          # 10
disk GAMES date=2005-07-01
file WS.COM 100 1980-01-02 category=games             # 11
file EMPTY 0 1988-07-04                               # 12
disk SPARE date=1990-01-01
)";

using Indices = std::vector<uint16_t>;

// A dialog that succeeds: the keys and the files it selects.
struct Selection {
    const char* keys;
    Indices kept;
};

// A dialog that fails: the keys and what it showed after its menu.
struct Refusal {
    const char* keys;
    const char* shown;
};

class SelectTest : public CatalogueTest {
  protected:
    uint32_t before = 0;   // the core budget left before the dialog

    void SetUp() override {
        CatalogueTest::SetUp();
        mkcat("SEL.DIR", kSelectCatalogue);
        load("C:\\SEL.DIR");
        ASSERT_EQ(catalogue.nf, 13);
    }

    // Runs a dialog with the keys typed; every key must be used. The
    // console output of the run is in `shown`.
    int dialog(int (*dialog_function)(), const std::string& keys) {
        console();
        before = coreleft();
        type(keys + "#");
        int result = dialog_function();
        EXPECT_EQ(dos_getch(), '#') << "keys left over: " << keys;
        shown = plain(console());
        return result;
    }

    std::string shown;

    static Indices kept() { return Indices(catalogue.worklist, catalogue.worklist + nselected); }

    static Indices all() {
        Indices every(catalogue.nf);
        for (uint16_t i = 0; i < catalogue.nf; ++i) every[i] = i;
        return every;
    }

    static Indices allbut(const Indices& out) {
        Indices rest;
        for (uint16_t i : all()) {
            if (std::find(out.begin(), out.end(), i) == out.end()) rest.push_back(i);
        }
        return rest;
    }
};
