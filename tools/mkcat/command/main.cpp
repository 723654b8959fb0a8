// mkcat: writes a MARVOLAN catalogue database from a text description, for
// tests, the example catalogue and users who want one without indexing;
// `mkcat index` writes one of real disks, `mkcat add` appends them to one.
// The description language is in its manual page, mkcat(1).
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "dos/ending.h"
#include "dos/errline.h"
#include "dos/hostfile.h"
#include "mkcat/command/changecmd.h"
#include "mkcat/command/describecmd.h"
#include "mkcat/command/editcmd.h"
#include "mkcat/command/indexcmd.h"
#include "mkcat/command/wholefile.h"
#include "mkcat/indexer/hostfile.h"
#include "mkcat/language/description.h"
#include "state/version.h"

namespace {

// Goes to standard output when asked for with --help or -h, and to standard error with status 2
// when the number of arguments is wrong.
const char kHelp[] = R"(usage: mkcat index [OPTIONS] DATABASE SOURCE...   a new catalogue of disks
       mkcat add [OPTIONS] DATABASE SOURCE...     disks added to a catalogue
       mkcat update [OPTIONS] DATABASE [--disk N] SOURCE...
                                        disks indexed again, in place,
                                        keeping their comments
       mkcat remove DATABASE VOLUME...  disks taken out (or --disk N)
       mkcat describe DATABASE          the catalogue as a description
       mkcat edit DATABASE              the description edited with $VISUAL,
                                        else $EDITOR, else vi
       mkcat DESCRIPTION DATABASE       a catalogue from a text description
                                        (DESCRIPTION "-" reads standard input)
       mkcat --help | --version
A SOURCE is a directory or a disk image, one disk each: a CD image (.ISO),
an ImageDisk image (.IMD) or a raw FAT12/FAT16 image (any other name).
The members of .ARC, .ZIP, .LZH, .LHA, .RAR, .7Z and .CAB files are
catalogued too.
Descriptions in a folder's DESCRIPT.ION and the first line of an archive's
FILE_ID.DIZ become comments. OPTIONS, anywhere before "--":
  --codepage N    names of images and archives, and those files, are in
                  code page N: 437 (the default), 850, 852, 860, 863, 865
                  or 866
  --no-comments   no comments read from the disks

The description language (disk, dir, file, arc, member, diskcomment and
dircomment, their options, and damage made on purpose) is in the manual:
man mkcat, section Descriptions.
)";

// Reads to the end of the stream; an empty one gives "".
std::string read_all(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}   // namespace

// Command words are tried before the form DESCRIPTION DATABASE, so a description in a file named
// "index" or "edit" is taken for the command; written as "./index" it reaches the description
// form.
int main(int argc, char** argv) {
    host_openstdio();
    ending_signals();
    if (argc >= 2 && (std::strcmp(argv[1], "index") == 0 || std::strcmp(argv[1], "add") == 0)) {
        // The list starts at the command word, not the program name, so that indexcommand can tell
        // index from add by its first element.
        return mkcat::indexcommand(std::vector<std::string>(argv + 1, argv + argc));
    }
    // args[0] below exists only with at least one argument. A first argument that is no command
    // word falls through to the tests that follow.
    if (argc >= 2) {
        std::vector<std::string> args(argv + 1, argv + argc);
        if (args[0] == "describe") return mkcat::describecommand(args);
        if (args[0] == "edit") return mkcat::editcommand(args);
        if (args[0] == "update") return mkcat::updatecommand(args);
        if (args[0] == "remove") return mkcat::removecommand(args);
    }
    // Taken only when it stands alone: with a second argument, "--help" is read as the name of a
    // description.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("mkcat %s\n", kTalbrickVersion);
        return 0;
    }
    // From here on there are exactly two operands, the description in argv[1] and the database in
    // argv[2].
    if (argc != 3) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    std::string text;
    try {
        // Read whole before parsing starts. This step has its own handler because its message
        // names the input, while one from parsing or writing below carries only the "mkcat: "
        // prefix of the program and its own text.
        text = std::strcmp(argv[1], "-") == 0 ? read_all(std::cin) : mkcat::readhostfile(argv[1]);
    } catch (const mkcat::Error& e) {
        errline(std::string("mkcat: ") + argv[1] + ": " + e.what());
        return 1;
    }
    try {
        // parse and write finish before writewhole is entered, since their result is its argument.
        // A fault in the description therefore throws while the database is still untouched, and
        // only a complete set of bytes reaches the disk step.
        if (!mkcat::writewhole(argv[2], mkcat::write(mkcat::parse(text)))) {
            errline(std::string("mkcat: cannot write ") + argv[2]);
            return 1;
        }
    } catch (const mkcat::Error& e) {
        errline(std::string("mkcat: ") + e.what());
        return 1;
    }
    return 0;
}
