// The volume listing run: questions, the disk order, then one line per disk
// with page starts, Ctrl-Break and write errors, and the ending.
#include "reports/vollist.h"

#include <cstdio>

#include "catalogue/access.h"
#include "catalogue/catalogue.h"
#include "console/input.h"
#include "console/pauses.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/keyboard.h"
#include "output/destination.h"
#include "output/reportcheck.h"
#include "reports/datetime.h"
#include "reports/vollist_comments.h"
#include "reports/vollist_export.h"
#include "reports/vollist_heading.h"
#include "reports/vollist_lines.h"
#include "reports/vollist_order.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

namespace {

constexpr int kHeadingLines = 2;

struct Run {
    int flag = 0;    // 1 on the screen, 0 to the report stream
    int lines = 0;   // lines on the current page
    int page = 1;
    bool comments = false;
    CommentMap map;
};

// Interactive mode: the comment question. 1 when the map cannot be had.
int askcomments(Run* run) {
    if (clearcommentmap(&run->map) != 0) return 1;
    putstr("Print comments? (Y/N): ", 1);
    run->comments = yesno(0) == 1;
    if (run->comments) fillcommentmap(&run->map);
    return 0;
}

// The output step with the geometry of the listing; 0 when the stream is open.
int opendestination(int quick, Run* run) {
    target.pagelines = conf.prlines;
    target.margin = conf.lmargin;
    target.usewidth = conf.prwidth;
    if (opendest(quick, 1, 1) != 0) return 1;
    if (target.dest == 'P') readyprinter();
    run->flag = target.dest == 'S';
    run->lines = target.headers ? target.pagelines : 0;
    return 0;
}

// Between two pages: more on the screen, the printer pause, or a form feed.
void pagebreak(const Run& run) {
    if (run.flag) {
        more();
    } else if (conf.pagepause) {
        if (target.dest == 'P') readyprinter();
    } else if (target.headers) {
        putch('\f', 0);
    }
}

void startpage(Run* run, const DiskNotes& notes) {
    run->lines = kHeadingLines + notes.extralines;
    if (run->page > 1) pagebreak(*run);
    putheading(run->flag, &run->page);
}

// A write error ends the run the way reportcheck ends every report.
bool streamfailed() { return std::ferror(target.outfp) != 0 && reportcheck() == kReportFailed; }

void putdisk(const DiskRecord& disk, const DiskNotes& notes, const Run& run) {
    putblanks(target.margin, run.flag);
    if (target.export_) {
        putexportrecord(disk, run.comments ? &notes : nullptr, run.flag);
        return;
    }
    putdiskline(disk, run.flag);
    putnotes(notes, target.margin, run.flag);
    newline(run.flag);
}

// One disk: its page start, the abort question, its line. kReportGoOn,
// kReportAborted or kReportFailed (the error ending done).
int listdisk(uint16_t d, Run* run) {
    const DiskRecord& disk = diskat(d);
    dateparts = unpackdate(disk.indexed);
    const FileRecord* record = run->comments ? diskcomment(run->map, d) : nullptr;
    DiskNotes notes = placenotes(record, target.margin, target.usewidth);
    run->lines += notes.extralines;
    if (run->lines >= target.pagelines) startpage(run, notes);
    int check = reportcheck();
    if (check != kReportGoOn) return check;
    putdisk(disk, notes, *run);
    dos_kbhit();
    if (streamfailed()) return kReportFailed;
    ++run->lines;
    return kReportGoOn;
}

void endrun(const Run& run) {
    if (run.flag) {
        menuwait();
        return;
    }
    if (target.headers && !conf.pagepause) putstr("\f\r", 0);
    closedest();
}

}   // namespace

void vollist(int quick) {
    if (!quick && asksortoption() != 0) return;
    if (!validsortoption()) return;
    DiskOrder order = diskorder();
    if (!order) return;
    Run run;
    if (!quick && askcomments(&run) != 0) return;
    if (opendestination(quick, &run) != 0) return;
    for (uint16_t i = 0; i < catalogue.nv; ++i) {
        int result = listdisk(order.get()[i], &run);
        if (result == kReportFailed) return;
        if (result == kReportAborted) break;
    }
    endrun(run);
}
