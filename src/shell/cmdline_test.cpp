/*
 * Feeds argument lists to readcmdline and compares the action and the names it reports. read
 * builds an argv like the one main receives and turns the resulting pointers into strings, with
 * "(none)" for a null one, so that the tests can compare them directly.
 */
#include "shell/cmdline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A std::string must not be built from a null pointer, so an absent name gets a text of its own.
std::string text(const char* p) { return p == nullptr ? "(none)" : p; }

// What the command line says, names copied out of the arguments.
struct Read {
    CmdAction action;
    std::string config, database, fault;
};

Read read(std::vector<std::string> args) {
    // readcmdline starts at argv[1], so a program name has to fill the first place.
    args.insert(args.begin(), "talbrick");
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must not change or grow from here on.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    CmdLine line = readcmdline(static_cast<int>(args.size()), argv.data());
    // line points into args, which ends with this call, so the texts are copied before returning.
    return {line.action, text(line.config), text(line.database), text(line.fault)};
}

TEST(CmdLine, OptionsNamesAndTheEndOfOptions) {
    struct Case {
        std::vector<std::string> args;
        CmdAction action;
        const char* config;
        const char* database;
    } cases[] = {
        {{}, CmdAction::run, nullptr, nullptr},
        {{"MY.CNF"}, CmdAction::run, "MY.CNF", nullptr},
        {{"*", "CAT.DIR", "extra"}, CmdAction::run, "*", "CAT.DIR"},
        {{"-h"}, CmdAction::help, nullptr, nullptr},
        {{"--help", "CAT.DIR"}, CmdAction::help, nullptr, nullptr},
        {{"MY.CNF", "--version"}, CmdAction::version, "MY.CNF", nullptr},
        {{"--", "-x"}, CmdAction::run, "-x", nullptr},
        {{"--", "-x", "-y"}, CmdAction::run, "-x", "-y"},
        {{"MY.CNF", "--", "-y"}, CmdAction::run, "MY.CNF", "-y"},
        {{"A.CNF", "B.DIR", "-x"}, CmdAction::run, "A.CNF", "B.DIR"},   // a third argument is no option
    };
    for (const Case& c : cases) {
        std::string all;
        for (const std::string& arg : c.args) all += arg + " ";
        SCOPED_TRACE(all);
        Read line = read(c.args);
        EXPECT_EQ(line.action, c.action);
        // The expected name goes through text as well, so nullptr in the table matches an absent
        // name.
        EXPECT_EQ(line.config, text(c.config));
        EXPECT_EQ(line.database, text(c.database));
    }
}

// "--helpme" shows that a longer word is no match, and "MY.CNF -v" that the second argument is
// still checked.
TEST(CmdLine, AnyOtherDashArgumentIsMisuseNamingIt) {
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"-x"}, {"--bogus"}, {"-"}, {"MY.CNF", "-v"}, {"--helpme"}}) {
        Read line = read(args);
        EXPECT_EQ(line.action, CmdAction::misuse) << args.back();
        // The argument at fault is the last one in each list, so args.back() is the text to
        // expect.
        EXPECT_EQ(line.fault, args.back());
    }
}

}   // namespace
