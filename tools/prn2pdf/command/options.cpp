/*
 * Turns the command's arguments into an Options value, or one message for the first fault met.
 * parse_options walks the arguments once; value may take the next argument and then moves the
 * shared index, so the loop does not meet it again. File names pass through file_name, which makes
 * - the empty string that Options uses for the standard streams. Nothing is printed here; the
 * caller shows the message.
 */
#include "prn2pdf/command/options.h"

namespace prn2pdf {

const char kUsage[] = R"(usage: prn2pdf [-o FILE.pdf] [--paper letter|a4] [--utf-8] [FILE]
       prn2pdf -h | --help | --version
Prints the byte stream of a 9-pin printer with Epson codes (the PC
character set, or UTF-8 with --utf-8) from FILE or standard input to a
PDF of the pages it would print, in FILE.pdf or on standard output.
)";

namespace {

std::optional<Paper> paper_named(const std::string& name) {
    if (name == "letter") return kLetter;
    if (name == "a4") return kA4;
    return std::nullopt;
}

// The value of an option that takes one: the next argument, or what
// follows "=" in "--paper=a4"; none when missing or empty.
std::optional<std::string> value(const std::vector<std::string>& args, size_t& i) {
    const std::string& arg = args[i];
    size_t equals = arg.find('=');
    // The second form moves i: for --paper a4 the loop goes on after a4. --paper= gives an empty
    // value and so none.
    std::string v = equals != std::string::npos ? arg.substr(equals + 1) : i + 1 < args.size() ? args[++i] : "";
    if (v.empty()) return std::nullopt;
    return v;
}

// "-" stands for standard input or output.
std::string file_name(const std::string& arg) { return arg == "-" ? "" : arg; }

}   // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options options;
    bool input_given = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--utf-8") {
            options.charset = Charset::utf8;
        } else if (arg == "-o") {
            std::optional<std::string> name = value(args, i);
            if (!name) error = "-o needs a file name";
            if (name) options.output = file_name(*name);
        } else if (arg == "--paper" || arg.rfind("--paper=", 0) == 0) {
            std::optional<std::string> name = value(args, i);
            std::optional<Paper> paper = name ? paper_named(*name) : std::nullopt;
            if (!paper) error = "--paper takes letter or a4";
            if (paper) options.paper = *paper;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
        } else if (input_given) {
            error = "one input file at most";
        } else {
            // A flag is needed because - leaves options.input empty, as if no file had been named.
            input_given = true;
            options.input = file_name(arg);
        }
        // A fault ends the reading at once, even after --help.
        if (!error.empty()) return std::nullopt;
    }
    return options;
}

}   // namespace prn2pdf
