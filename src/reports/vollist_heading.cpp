/*
 * Writes the top of a listing page in two lines, the title with time, date and page number and
 * then the column names, both indented from the report's margin.
 */
#include "reports/vollist_heading.h"

#include <cstdio>
#include <cstring>

#include "catalogue/catalogue.h"
#include "catalogue/loader.h"
#include "console/position.h"
#include "console/screen.h"
#include "names/paths.h"
#include "reports/datetime.h"
#include "reports/dbtitle.h"
#include "reports/vollist_lines.h"
#include "state/state.h"
#include "state/target.h"

void listtitle(char* out) {
    if (catalogue.loaded && dbname) {
        databasetitle(out);
    } else {
        std::strcpy(out, "MARVOLAN");
    }
}

void putheading(int flag, int* page) {
    // Leaving here also leaves the page number at 1, and startpage calls pagebreak only for a
    // number above 1.
    if (!target.headers) return;
    clrscr(flag);
    char text[96];
    static_assert(sizeof text >= kPathBuf);
    listtitle(text);
    putblanks(target.margin + 8, flag);
    puttext(text, flag);
    // The buffer is used again here, so the title has to be written out before this.
    std::snprintf(text, sizeof text, " Volume Listing %u:%u  %s %u, %u          page %d", stamp.hour, stamp.minute,
                  monthname(stamp.month), stamp.day, stamp.year, *page);
    puttext(text, flag);
    newline(flag);
    putblanks(target.margin + 2, flag);
    puttext("Volume     bytes free   bytes total   files   subdirs   indexed   bootable", flag);
    newline(flag);
    ++*page;
}
