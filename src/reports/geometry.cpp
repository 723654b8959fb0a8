// Page geometry and entry widths.
#include "reports/geometry.h"

#include <cstdio>
#include <string>

#include "console/message.h"
#include "console/position.h"
#include "reports/filelist.h"
#include "reports/pageimage.h"
#include "state/configuration.h"

int setgeometry(uint16_t lines, uint16_t margin, int width, unsigned columns, const WidthSetting& setting) {
    if (columns < 1 || columns > kMostColumns) {
        std::snprintf(msgbuf, sizeof msgbuf, "Number of columns must be 1 to %d", kMostColumns);
        message(msgbuf, 0);
        return 1;
    }
    // Two blanks part the columns and none follow the last, hence + 2 before the division and - 2
    // after it: 80 wide with 4 columns gives 82 / 4 - 2 = 18. The division is signed, so a margin
    // beyond the width gives a negative result.
    int cw = (width - margin + 2) / static_cast<int>(columns) - 2;
    if (cw < 1) {
        std::snprintf(msgbuf, sizeof msgbuf, "%s %d with margin %u leaves no room for %u columns", setting.name,
                      setting.value, margin, columns);
        message(msgbuf, 0);
        return 1;
    }
    page.g = PageGeometry{lines,
                          margin,
                          static_cast<uint16_t>(columns),
                          static_cast<uint16_t>(cw),
                          static_cast<uint16_t>((cw + 2) * static_cast<int>(columns) - 2),
                          static_cast<uint16_t>(width - margin)};
    return 0;
}

void setwidths(int kind) {
    int f = 12 + (kind == kCovers ? 2 : 0) + (conf.dupflag ? 1 : 0) + (conf.prsize ? 8 : 0);
    // Time counts only together with the date; prtime alone adds no width.
    if (conf.prdate) {
        f += conf.datestyle == kDateStyleMonthName ? 11 : 10;
        if (conf.prtime) f += conf.prsecs ? 10 : 7;
    }
    page.F = static_cast<uint16_t>(f);
    page.B = static_cast<uint16_t>(f + 1 + (conf.prvol ? 12 : 0));
}

namespace {

// The last of the fixed fields the settings print.
const char* lastfixed() {
    if (conf.prdate) return conf.prtime ? "time" : "date";
    if (conf.prsize) return "size";
    return conf.dupflag ? "flag" : nullptr;
}

}   // namespace

void widthnotice() {
    if (page.F <= page.g.cw) return;
    const char* last = lastfixed();
    std::string cut = last != nullptr ? std::string("name to ") + last : "the name";
    // The column formula turned round, on the full width W0: 80 wide with fields of 40 gives 82 /
    // 42 = 1.
    unsigned fit = (page.g.W0 + 2u) / (page.F + 2u);
    std::string whole = fit == 0   ? "fewer fields would fit"
                        : fit == 1 ? "1 column shows them whole"
                                   : std::to_string(fit) + " columns show them whole";
    std::snprintf(msgbuf, sizeof msgbuf, "Columns of %u cut %s (%u characters): %s", page.g.cw, cut.c_str(), page.F,
                  whole.c_str());
    // No wait, so the notice takes none of the user's keys.
    message(msgbuf, kMsgNoBeep | kMsgNoWait);
    newline(1);
}
