// What the benchmarks share: a temporary folder as drive C for the whole
// run, with the console captured and keys taken from the queue only;
// catalogues written by mkcat and loaded; reports run through their
// dialogs; other programs started directly, without a shell.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "mkcat/language/description.h"

// The host path of a file on drive C.
std::string benchpath(const std::string& name);
// The bytes of a file on drive C.
std::string benchbytes(const std::string& name);

// Writes the catalogue that `make` describes as C:\name, once; the size
// of its file.
size_t writecatalogue(const std::string& name, mkcat::Catalogue (*make)());
// Makes the catalogue that `make` describes the loaded one, as C:\name,
// in tables sized for its counts. It is made and written once; it is
// loaded again only when another one was loaded since. The size of its
// file.
size_t usecatalogue(const std::string& name, mkcat::Catalogue (*make)());

// The printer profile of the example configuration read from drive C:
// labels two across, 35 wide and 9 long; covers 86 wide and 40 long with
// a margin of 4, boxed in the PC's line characters.
void useprofile();

// The seconds that write() takes to write the file of drive C anew over
// the one there, as a report run again does (made empty if there is
// none, so that a report's dialog always asks before it overwrites): each
// side of a pair replaces a file. The disk is synced first, outside the
// time, so that no run waits for the pages of the one before.
double overwritetime(const std::string& name, const std::function<void()>& write);

// Runs a command of the program with the keys its dialogs take; aborts
// when it leaves one of them unread.
void withkeys(const std::string& keys, const std::function<void()>& command);

// Every file selected, in catalogue order, no sort key.
void selectall();
// The output step of a listing, backups check or covers (the kind) in n
// columns, on the selection as it stands, with the keys of its dialogs.
void printreport(int kind, unsigned n, const std::string& keys);

// Runs the program (found on the PATH) with its arguments, its standard
// output to the file of drive C; aborts unless it ends with status 0.
void runprogram(const std::vector<std::string>& argv, const std::string& output);
