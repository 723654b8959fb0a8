// The file selection dialog: the option line, then each option's question
// in the order typed, then the predicate over every file.
#include "select/filesel.h"
#include "select/rejectfile.h"

#include <cstring>

#include "console/screen.h"
#include "select/criteria.h"
#include "select/fileopts.h"
#include "select/optline.h"

namespace {

const char kMenu[] =
    "Available selection options (11 through 15 are rejection options):\n"
    "   (1)1 - file names and extensions 6 - date range\n"
    "   (1)2 - subdirectory name         7 - size range\n"
    "   (1)3 - disk name                 8 - exclude configured exceptions\n"
    "   (1)4 - comment                   9 - exclude ARC file members\n"
    "   (1)5 - category                 10 - only ARC files and members\n"
    "Enter list of desired options, 0 or RETURN for all files, ";

const OptionLine kOptionLine = {79, kMaxOptions, "Too many selection options", "Error, bad selection option"};

// Checks each option as its turn comes and asks for its value at once.
int askoptions() {
    SelectionCriteria& c = criteria;
    std::memset(c.enabled, 0, sizeof c.enabled);
    for (int k = 0; k < c.noptions; ++k) {
        int32_t n = c.options[k];
        if (n < 0 || n >= kMaxOptions) return refuseoption("Illegal selection option", n);
        if (c.enabled[n]) return refuseoption("Duplicate selection option", n);
        c.enabled[n] = 1;
        if (askfileoption(n) != 0) return 1;
    }
    return 0;
}

int dialog() {
    clrscr(1);
    putstr(kMenu, 1);
    putstr("ESC to abort", 1);
    putstr(":\n", 1);
    if (readoptions(kOptionLine, criteria.options, &criteria.noptions) != 0) return 1;
    if (askoptions() != 0) return 1;
    if (criteria.enabled[10]) markcontainers();
    return gather(rejectfile, "No files match selection criteria");
}

}   // namespace

int selectfiles() {
    int result = dialog();
    freecriteria();
    return result;
}
