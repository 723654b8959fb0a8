// mkcat: writes a MARVOLAN catalogue database from a text description, for
// tests, the example catalogue and users who want one without indexing;
// `mkcat index` writes one of real disks, `mkcat add` appends them to one.
// The description format is the help text below.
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

namespace {

const char kHelp[] = R"(usage: mkcat DESCRIPTION DATABASE    (DESCRIPTION "-" reads standard input)
       mkcat index [OPTIONS] DATABASE SOURCE...  a new catalogue of disks
       mkcat add [OPTIONS] DATABASE SOURCE...    disks added to a catalogue
       mkcat describe DATABASE         the catalogue as a description
       mkcat edit DATABASE             the description edited with $VISUAL,
                                       else $EDITOR, else vi
       mkcat update [OPTIONS] DATABASE [--disk N] SOURCE...
                                       disks indexed again, in place,
                                       keeping their comments
       mkcat remove DATABASE VOLUME... (or --disk N)  disks taken out
A SOURCE is a directory or a disk image, one disk each: a CD image (.ISO),
an ImageDisk image (.IMD) or a raw FAT12/FAT16 image (any other name).
The members of .ARC, .ZIP, .LZH, .LHA and .RAR files are catalogued too.
Descriptions in a folder's DESCRIPT.ION and the first line of an archive's
FILE_ID.DIZ become comments. OPTIONS, anywhere before "--":
  --codepage N    names of images and archives, and those files, are in
                  code page N: 437 (the default), 850, 852, 860, 863, 865
                  or 866
  --no-comments   no comments read from the disks

One entry per line; "#" starts a comment. Words are separated by blanks;
"quotes" group blanks and allow \\ \" \n \r \t \xNN; a backslash outside
quotes is an ordinary character. Numbers are decimal or 0x hex, dates
YYYY-MM-DD (or a packed number), times HH:MM[:SS] (or a packed number),
a byte value one character (or a number).

  format 1|2                  format 1 has no category fields (default 2)
  signature TEXT              first line (default MARVOLAN)
  version TEXT                second line (default 2.00, or 1.00 in format 1)
  counts [nv=N] [ns=N] [nf=N] stored counts instead of the real ones
  root NAME [aux=N]           name of subdirectory 0 (default \)

  disk VOLUME [total=N] [free=N] [date=D] [boot=C] [files=N] [dirs=N]
      a new disk; the entries below belong to it, in its root. The volume
      is padded with blanks to 11 bytes (but one that ends in a line feed,
      which the program reads only up to there). files and dirs default to
      the ordinary files and the subdirectories given for it.
  dir NAME [aux=N]            a new subdirectory entry on the disk; the
                              files below go there (the root's name: back
                              to the root)
  file NAME.EXT SIZE DATE [TIME] [options]   an ordinary file
  arc NAME.ARC SIZE DATE [TIME] [options]    a file whose members follow
  member NAME.EXT SIZE DATE [TIME] [options] a member of the last arc
  diskcomment [TEXT] [options]     disk-comment record (empty name, dir 0)
  dircomment [TEXT] [options]      comment record of the current subdirectory
      also [size=N] [date=D] [time=T] for the raw fields of the record

  options of entries:
      comment=TEXT  category=TEXT   the two text fields
      cmark=C  kmark=C              their presence bytes (default "*", or
                                    a blank when the text is absent)
      disk=N  dir=N                 the raw disk and dir fields
      ext=TEXT                      the raw extension (one with a dot)
  Names are written as 9 bytes, extensions as 4, padded with NUL (a
  longer one is cut, so 9 characters leave no NUL).

  truncate at LENGTH               the file ends after LENGTH bytes
  truncate disk|dir|file I [N]     the file ends N bytes into entry I
                                   of that section (default 0)
      The end must lie within the file; one truncate line at most.

What the program would not read back as written is refused, naming the
line: more than 65534 disks, subdirectories or files; an entry on a disk
after the 32768th; a comment, category or subdirectory name longer than
254 characters, or holding a line feed, a NUL or a character above 7Fh;
a volume longer than 11 characters or holding a line feed but at its end;
a signature longer than 8 or a
version longer than 6 characters (same characters as comments); a
version whose first character disagrees with the format ("1" reads as
format 1, anything else as format 2); a date not in the calendar; a file
name with nothing before its dot; unknown keys, values left over and bad
escapes. Damage asked for on purpose goes through counts, truncate, the
presence bytes cmark and kmark, aux=0xFFFF and raw packed dates and times.

Example:
  disk WORK total=362496 free=10240 date=1988-06-05 boot=Y
  diskcomment "Daily work disk" category=Business
  file WS.COM 21376 1987-05-12 10:20
  dir \ARC
  arc TOOLS.ARC 40112 1988-02-01 category=Utilities
  member PKXARC.COM 10240 1987-11-30 14:02:10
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
    if (argc >= 2) {
        std::vector<std::string> args(argv + 1, argv + argc);
        if (args[0] == "describe") return mkcat::describecommand(args);
        if (args[0] == "edit") return mkcat::editcommand(args);
        if (args[0] == "update") return mkcat::updatecommand(args);
        if (args[0] == "remove") return mkcat::removecommand(args);
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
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
        errline(std::string("mkcat: ") + argv[1] + ": " + e.what());
        return 1;
    }
    try {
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
