// mkcat: writes a MARVOLAN catalogue database from a text description, for
// tests, the example catalogue and users who want one without indexing;
// `mkcat index` writes one of real disks, `mkcat add` appends them to one.
// The description language is in its manual page, mkcat(1).
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "dos/ending.h"
#include "dos/hostfile.h"
#include "mkcat/command/indexcmd.h"
#include "mkcat/command/wholefile.h"
#include "mkcat/indexer/hostfile.h"
#include "mkcat/language/description.h"
#include "state/version.h"

namespace {

const char kHelp[] = R"(usage: mkcat index DATABASE SOURCE...   a new catalogue of disks
       mkcat add DATABASE SOURCE...     disks added to a catalogue
       mkcat DESCRIPTION DATABASE       a catalogue from a text description
                                        (DESCRIPTION "-" reads standard input)
       mkcat --help | --version
A SOURCE is a directory or a disk image, one disk each: a CD image (.ISO),
an ImageDisk image (.IMD) or a raw FAT12/FAT16 image (any other name).
The members of .ARC, .ZIP, .LZH, .LHA and .RAR files are catalogued too.

The description language (disk, dir, file, arc, member, diskcomment and
dircomment, their options, and damage made on purpose) is in the manual:
man mkcat, section Descriptions.
)";

std::string read_all(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}   // namespace

int main(int argc, char** argv) {
    host_openstdio();
    ending_signals();
    if (argc >= 2 && (std::strcmp(argv[1], "index") == 0 || std::strcmp(argv[1], "add") == 0)) {
        return mkcat::indexcommand(std::vector<std::string>(argv + 1, argv + argc));
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("mkcat %s\n", kTalbrickVersion);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    std::string text;
    try {
        text = std::strcmp(argv[1], "-") == 0 ? read_all(std::cin) : mkcat::readhostfile(argv[1]);
    } catch (const mkcat::Error& e) {
        std::fprintf(stderr, "mkcat: %s: %s\n", argv[1], e.what());
        return 1;
    }
    try {
        if (!mkcat::writewhole(argv[2], mkcat::write(mkcat::parse(text)))) {
            std::fprintf(stderr, "mkcat: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const mkcat::Error& e) {
        std::fprintf(stderr, "mkcat: %s\n", e.what());
        return 1;
    }
    return 0;
}
