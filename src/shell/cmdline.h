// The command line: the options, then the configuration file name and the
// database file name.
#pragma once

enum class CmdAction { run, help, version, misuse };

struct CmdLine {
    CmdAction action = CmdAction::run;
    const char* config = nullptr;     // the first name, nullptr when none
    const char* database = nullptr;   // the second name, nullptr when none
    const char* fault = nullptr;      // misuse: the argument not understood
};

// Reads the arguments after the program's name. Of the first two
// arguments, -h and --help ask for the usage, --version for the version,
// "--" ends the options (it is not a name) and any other one that begins
// with "-" is misuse. Names after the second are ignored.
CmdLine readcmdline(int argc, char** argv);
