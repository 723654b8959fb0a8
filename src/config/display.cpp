// The display of the configuration in force.
#include <cstring>
#include <string>

#include "config/review.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "state/configuration.h"

namespace {

// A setting shown as one of two lines.
struct TwoWay {
    // A pointer to member names the setting, not its value, so the tables can be constant while
    // each display reads conf as it is then.
    const uint16_t Configuration::*flag;
    const char* on;
    const char* off;
};

const TwoWay kIndexing[] = {
    {&Configuration::arcinfo, "  Information will be extracted from .ARC files",
     "  Information will not be extracted from .ARC files"},
    {&Configuration::makebak, "  .BAK files will be created if necessary", "  .BAK files will not be created"},
};

const TwoWay kHabits[] = {
    {&Configuration::pagepause, "  Printing will pause at page breaks", "  Printing will not pause at page breaks"},
    {&Configuration::expert, "  Menu display off (expert mode)", "  Menu display on (non-expert mode)"},
    {&Configuration::ibmpf, "  PF key layout matches IBM PC", "  Alternate PF key layout"},
};

// The array is taken by reference so that N comes from the table itself; a row added to a table is
// shown without a count to keep in step.
template <size_t N>
void showtwoway(const TwoWay (&lines)[N]) {
    for (const TwoWay& line : lines) putline(conf.*line.flag ? line.on : line.off, 1);
}

void showdrives() {
    putstr("  Disks to be indexed will be read alternately from drive(s) ", 1);
    putch(conf.idxdrive[0][0], 1);
    putstr(" and ", 1);
    putch(conf.idxdrive[1][0], 1);
    newline(1);
}

// The three numbers end in the same column.
void showlimits() {
    // This text is 11 characters wide and the number takes 6, which makes the 17 that the two
    // numbers below are given as their whole width.
    putstr("  Limit of ", 1);
    putlong(conf.maxnf, 6, 1);
    putline(" files", 1);
    putlong(conf.maxns, 17, 1);
    putline(" subdirectories", 1);
    putlong(conf.maxnv, 17, 1);
    putline(" disks", 1);
}

void showprinter() {
    putstr("  Printer is ", 1);
    putint(conf.prwidth, 0, 1);
    putstr(" columns wide with ", 1);
    putint(conf.prlines, 0, 1);
    putline(" printable lines per page", 1);
    putstr("  Allow ", 1);
    putint(conf.lmargin, 0, 1);
    putline(" columns for left margin", 1);
}

void showscreenio() {
    // Raw mode is mentioned only with DOS calls; under direct video the setting is left out even
    // when it is on.
    if (conf.screenio != 0) {
        putline("  Screen I/O uses direct video writes", 1);
        return;
    }
    putstr("  Screen I/O uses DOS calls", 1);
    if (conf.rawmode) putstr(" (raw mode)", 1);
    newline(1);
}

void showlayout() {
    // Truncation is reported only for the one-line layout, so a truncate flag that is set along
    // with separate lines does not show.
    if (!conf.oneline) {
        putline("  Comments and categories, if printed, will be on separate lines", 1);
        return;
    }
    putline("  All information will be printed on one line if possible", 1);
    if (conf.truncate) putline("  Long lines will be truncated", 1);
}

// The list of fields, in lines of at most 79 characters: a field that
// would pass that goes first on a new line, indented as the first.
class FieldList {
  public:
    // The list starts with the name, which no setting turns off, so add() can put its comma first
    // without asking whether anything stands before it.
    FieldList() { newline("Name"); }

    void add(bool shown, const char* field) {
        if (!shown) return;
        // The 2 is for the comma and blank. With all fields up to the subdirectory on, the line
        // has 71 characters; "comment" would make it 71 + 2 + 7 = 80, so it moves to a new line
        // and the comma is dropped.
        if (text_.size() - linestart_ + 2 + std::strlen(field) > kLongest) {
            newline(field);
            return;
        }
        text_ += ", ";
        text_ += field;
    }

    void newline(const char* field) {
        if (!text_.empty()) text_ += '\n';
        // Taken after the line break, so the length worked out in add() counts neither the break
        // nor the lines above.
        linestart_ = text_.size();
        text_ += "    ";
        text_ += field;
    }

    // The pointer belongs to the string inside and holds only until the next add() or newline().
    const char* text() const { return text_.c_str(); }

  private:
    static constexpr size_t kLongest = 79;
    std::string text_;
    size_t linestart_ = 0;
};

// Seconds are shown only with the time they belong to.
void showfields() {
    putline("  Information printed for each file:", 1);
    FieldList fields;
    fields.add(conf.dupflag, "dup. flag");
    fields.add(conf.prsize, "size");
    fields.add(conf.prdate, "date");
    fields.add(conf.prtime, conf.prsecs ? "time (with secs)" : "time");
    fields.add(conf.prvol, "volume");
    fields.add(conf.prdir, "subdirectory");
    // The archive name starts a line however short the one above is; comment and category then
    // follow it there. Without it they go on after the fields before them.
    if (conf.prarc) fields.newline(".ARC file name");
    fields.add(conf.prcomment, "comment");
    fields.add(conf.prcategory, "category");
    putline(fields.text(), 1);
}

void showdates() {
    putstr("  Dates are printed as ", 1);
    putline(stylename(conf.datestyle), 1);
}

// The sample of each slot stands in its own colours.
void showcolours() {
    putstr("  Screen colors: Normal text ", 1);
    setattr(1);
    putstr(" Highlights ", 1);
    setattr(2);
    putstr(" Status ", 1);
    // Back to slot 0 before the line ends, so that what follows is not written in the status
    // colours.
    setattr(0);
    newline(1);
}

// Four entries to a line; later lines start under the first entry.
void showexceptions() {
    if (conf.exceptlist == nullptr) {
        putline("Exception list is empty", 1);
        return;
    }
    putstr("  Exceptions list: ", 1);
    int shown = 0;
    for (const FileSpec* spec = conf.exceptlist; spec != nullptr; spec = spec->next) {
        // Asked before an entry is written, not after, so a list of exactly four ends without an
        // empty second line. The test for 0 keeps the first entry beside the heading.
        if (shown > 0 && shown % 4 == 0) {
            newline(1);
            // 19 is the length of the heading "  Exceptions list: ".
            putblanks(19, 1);
        }
        puttext(spec->name, 1);
        putch('.', 1);
        puttext(spec->ext, 1);
        putblanks(2, 1);
        ++shown;
    }
    newline(1);
}

}   // namespace

const char* stylename(uint16_t style) {
    static const char* const names[4] = {"mm/dd/yy", "dd/mm/yy", "yy/mm/dd", "01-Jan-87"};
    // A style above 3, as a file might hold, gives an empty text and no read past the table.
    return style < 4 ? names[style] : "";
}

void showconf(bool clear) {
    if (clear) {
        clrscr(1);
    } else {
        // Without clearing, the cursor may still stand behind a message; the line break keeps that
        // message whole above the display.
        newline(1);
    }
    putline("Current configuration info:", 1);
    showdrives();
    showlimits();
    showtwoway(kIndexing);
    showprinter();
    showscreenio();
    showlayout();
    showfields();
    showdates();
    showtwoway(kHabits);
    showcolours();
    showexceptions();
}
