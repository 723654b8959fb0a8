/*
 * Maps each file selection option to its question and stores the answer straight into the shared
 * criteria. The result tells the dialog whether to go on: 0 continues with the next option, 1 ends
 * it. Options 8 to 10 have no value to ask for, so they only print a notice and the flag set by
 * the caller carries the choice.
 */
#include "select/fileopts.h"

#include "console/input.h"
#include "console/message.h"
#include "console/screen.h"
#include "names/lists.h"
#include "select/answers.h"
#include "select/criteria.h"

namespace {

constexpr int kSubdirLength = 59;
constexpr int32_t kLargestDefault = 1000000;

// A list typed after its question; an empty or aborted list fails.
int asklist(const char* question, FileSpec** list) {
    // The old pointer is overwritten without being freed. That holds because the file dialog
    // refuses a repeated option and selectfiles frees the criteria after every run.
    putline(question, 1);
    *list = GET_LIST();
    return *list != nullptr ? 0 : 1;
}

// A question on a line of its own, its answer on the next.
int askonline(const char* question, CoreStr* pattern) {
    putline(question, 1);
    // The question is already on the screen, so the prompt passed here is empty.
    return askoptional("", pattern);
}

// Esc at either question takes the default shown, as Enter does.
int asksizes() {
    // Unlike the other questions this one cannot end the dialog, as it returns 0 whatever is
    // typed.
    putstr("Enter minimum file size: ", 1);
    criteria.minsize = static_cast<uint32_t>(getnumber(0));
    putstr("Enter maximum file size: ", 1);
    criteria.maxsize = static_cast<uint32_t>(getnumber(kLargestDefault));
    return 0;
}

// Returns 0 so that the switch can hand it on like an answered question.
int notice(const char* text) {
    putline(text, 1);
    return 0;
}

}   // namespace

int askfileoption(int n) {
    SelectionCriteria& c = criteria;
    switch (n) {
        case 1: return asklist("Enter file selection specs (one per line):", &c.specs);
        case 2: return askpattern("Enter subdirectory name (with leading \\): ", kSubdirLength, &c.subdir);
        case 3: return askdiskname("Enter disk name: ", 0, &c.diskpat);
        case 4: return askoptional("Enter comment (* matches any, return matches none): ", &c.commentpat);
        case 5: return askoptional("Enter category (* matches any, return matches none): ", &c.catpat);
        case 6: return askdates(&c.earliest, &c.latest);
        case 7: return asksizes();
        case 8: return notice("Configured exceptions will be excluded");
        case 9: return notice("Members of ARC files will be excluded");
        // The files that hold members are marked later, by markcontainers, once all the questions
        // are answered.
        case 10: return notice("Only ARC files and members will be included");
        case 11: return asklist("Enter file rejection specs (one per line):", &c.rejspecs);
        case 12:
            putline("Enter subdirectory rejection name (with leading \\):", 1);
            return askpattern("", kSubdirLength, &c.rejsubdir);
        case 13: return askdiskname("Enter disk rejection name: ", 0, &c.rejdisk);
        case 14: return askonline("Enter comment to reject (* matches any, return matches none):", &c.rejcomment);
        case 15: return askonline("Enter category to reject (* matches any, return matches none):", &c.rejcat);
        // Option 0 ends up here and asks nothing; the dialog has already refused numbers outside 0
        // to 15.
        default: return 0;
    }
}
