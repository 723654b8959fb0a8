// prn2pdf: the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "prn2pdf/stream/charset.h"
#include "prn2pdf/stream/paper.h"

namespace prn2pdf {

extern const char kUsage[];

struct Options {
    std::string input;    // "" for standard input
    std::string output;   // "" for standard output
    Paper paper = kLetter;
    Charset charset = Charset::cp437;
    bool help = false;
    bool version = false;
};

// The options of the arguments after the command's name; none, with the
// fault in `error`, when they are not understood.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

}   // namespace prn2pdf
