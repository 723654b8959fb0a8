/*
 * Walks the arguments once from left to right and sorts them into options and names. An option
 * that asks for something ends the walk at once, while names fill config first and then database.
 */
#include "shell/cmdline.h"

#include <cstring>

namespace {

constexpr int kOptionArguments = 2;   // only the first two may be options

// Compares whole arguments, so "--helpme" is not taken for "--help".
bool same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// An option's action; misuse for one that is none of ours.
CmdAction optionaction(const char* arg) {
    if (same(arg, "-h") || same(arg, "--help")) return CmdAction::help;
    if (same(arg, "--version")) return CmdAction::version;
    return CmdAction::misuse;
}

void takename(CmdLine& line, const char* name) {
    if (line.config == nullptr) {
        line.config = name;
    } else if (line.database == nullptr) {
        line.database = name;
    }
}

}   // namespace

CmdLine readcmdline(int argc, char** argv) {
    CmdLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // i counts names and "--" too: in "A.CNF B.DIR -x" the third argument is past the limit
        // and goes to takename. A lone "-" is an option here and ends as misuse.
        if (options && i <= kOptionArguments && arg[0] == '-') {
            if (same(arg, "--")) {
                options = false;
                continue;
            }
            line.action = optionaction(arg);
            if (line.action == CmdAction::misuse) line.fault = arg;
            // Names read so far stay in line: "MY.CNF --version" returns with config set.
            return line;
        }
        takename(line, arg);
    }
    return line;
}
