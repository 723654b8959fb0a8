// Composing the entries of a listing into the page image.
#include "reports/entry.h"

#include <cstring>

#include "catalogue/access.h"
#include "reports/datetime.h"
#include "reports/filelist.h"
#include "reports/numtext.h"
#include "reports/pageimage.h"
#include "state/configuration.h"

namespace {

int len(const char* s) { return static_cast<int>(std::strlen(s)); }

const char* commentof(const FileRecord& f) { return conf.prcomment ? filecomment(f) : nullptr; }
const char* categoryof(const FileRecord& f) { return conf.prcategory ? filecategory(f) : nullptr; }

// Comment records have no ARC field, whatever their disk field says.
bool showsarc(const FileRecord& f) { return conf.prarc && isarcmember(f) && f.name[0] != '\0'; }

// The container of a member, printed "[NAME.EXT]" with its own
// extension, or "[NAME]" when it has none.
const FileRecord& holderof(uint32_t file) { return fileat(containerof(file)); }
int holderwidth(const FileRecord& holder) {
    return len(holder.name) + (holder.ext[0] != '\0' ? len(holder.ext) + 1 : 0) + 2;
}

// "%-*s": the text, then blanks up to the width.
void leftfield(const char* text, int width) { slotblanks(width - slotput(text)); }

// The fixed fields are put together in a line of their own and go into
// the slot in one piece, cut at its end as the pieces would be.
char* copytext(char* at, const char* text) {
    while (*text != '\0') *at++ = *text++;
    return at;
}

// "%-*s" into the line.
char* fixedleft(char* at, const char* text, int width) {
    char* end = copytext(at, text);
    return fillblanks(end, width - static_cast<int>(end - at));
}

// "  %2u:%02u", and ":%02u" for the seconds.
char* timefield(char* at, const FileDateTime& dt) {
    at = numtext(at, dt.hour, 4);
    *at++ = ':';
    at = numtext(at, dt.minute, 2, '0');
    if (!conf.prsecs) return at;
    *at++ = ':';
    return numtext(at, dt.seconds, 2, '0');
}

bool samename(const FileRecord& a, const FileRecord& b) {
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.ext, b.ext) == 0;
}

void fixedfields(int kind, uint32_t file, uint16_t prev) {
    const FileRecord& f = fileat(file);
    char line[64];   // the widest: 2 + 9 + 3 + 1 + 10 + 11 + 10
    char* at = kind == kCovers ? copytext(line, "  ") : line;
    at = fixedleft(at, f.name, 9);
    at = fixedleft(at, f.ext, 3);
    if (conf.dupflag) *at++ = prev != kNoPrev && samename(fileat(prev), f) ? '*' : ' ';
    if (conf.prsize) at = numtext(at, f.size, 8);
    if (conf.prdate) {
        FileDateTime dt = unpackdt(file);
        at = datefieldtext(dt, at, 16);
        if (conf.prtime) at = timefield(at, dt);
    }
    slotbytes(line, static_cast<int>(at - line));
}

// The label that stands in the fixed fields of a comment record.
void commentlabel(uint32_t file) {
    const FileRecord& f = fileat(file);
    bool disk = f.dir == 0;
    const char* name = disk ? diskof(file).volume : dirof(file);
    bool shown = disk ? conf.prvol : conf.prdir;
    bool labelled = shown || (disk ? page.F > 23 : len(name) + 12 < page.F);
    int s = page.F;
    if (labelled) {
        slotput(disk ? "Volume label" : "Subdirectory");
        s -= 12;
    }
    if (shown) {
        slotblanks(s);
        return;
    }
    if (labelled) {
        slotput(" ");
        --s;
    }
    if (s <= 0) return;
    slotblanks(s - slotputn(name, s));
}

void volumeanddir(uint32_t file) {
    const FileRecord& f = fileat(file);
    if (conf.prvol) {
        slotput("  ");
        leftfield(diskof(file).volume, 11);
    }
    if (conf.prdir) {
        slotput(" ");
        slotput(dirof(file));
    }
    if (showsarc(f)) {
        const FileRecord& holder = holderof(file);
        if (!conf.prdir) slotput("  ");
        slotput("[");
        slotput(holder.name);
        if (holder.ext[0] != '\0') {
            slotput(".");
            slotput(holder.ext);
        }
        slotput("]");
    }
}

// A comment or category field: "  text" or "  (text)", n characters shown.
void textfield(const char* text, int n, bool bracket) {
    if (n <= 0) return;
    slotput(bracket ? "  (" : "  ");
    slotputn(text, n);
    if (bracket) slotput(")");
}

// Truncate mode: both fields on the first line, cut so that it ends at cw.
void truncatedtexts(const FileRecord& f, int w) {
    if (const char* c = commentof(f)) {
        int excess = w + len(c) + 2 - page.g.cw;
        textfield(c, len(c) - (excess > 0 ? excess : 0), false);
        w += len(c) + 2;
    }
    if (const char* k = categoryof(f)) {
        int excess = w + len(k) + 4 - page.g.cw;
        textfield(k, len(k) - (excess > 0 ? excess : 0), true);
    }
}

void placedtexts(const FileRecord& f, const EntryPlan& plan) {
    if (const char* c = commentof(f)) {
        if (plan.commentline) finishline();
        textfield(c, len(c), false);
    }
    if (const char* k = categoryof(f)) {
        if (plan.categoryline) finishline();
        textfield(k, len(k), true);
    }
}

// Whether a text of `extra` more characters stays on the line of width w.
bool staysbeside(int w, int extra) { return conf.oneline && w + extra <= page.g.cw; }

}   // namespace

EntryPlan planentry(uint32_t file) {
    const FileRecord& f = fileat(file);
    int w = page.B;
    if (conf.prdir) w += len(dirof(file)) + 1;
    if (showsarc(f)) w += holderwidth(holderof(file)) + (conf.prdir ? 0 : 2);
    EntryPlan plan{static_cast<uint16_t>(w), false, false};
    if (conf.truncate) return plan;
    if (const char* c = commentof(f)) {
        plan.commentline = !staysbeside(w, len(c) + 2);
        w = plan.commentline ? len(c) + 2 : w + len(c) + 2;
    }
    if (const char* k = categoryof(f)) plan.categoryline = !staysbeside(w, len(k) + 4);
    return plan;
}

int entrylines(const EntryPlan& plan) { return 1 + plan.commentline + plan.categoryline; }

void composeentry(int kind, uint32_t file, uint16_t prev, const EntryPlan& plan) {
    const FileRecord& f = fileat(file);
    if (f.name[0] == '\0') {
        commentlabel(file);
    } else {
        fixedfields(kind, file, prev);
    }
    volumeanddir(file);
    if (conf.truncate) {
        truncatedtexts(f, plan.base);
    } else {
        placedtexts(f, plan);
    }
    finishline();
}
