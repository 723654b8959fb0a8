// The printer device PRN. TALBRICK_PRN names where it goes: a path, appended
// to, or "|command" run by /bin/sh (prncommand.h); unset: "|lpr" when lpr
// is on the PATH, else there is no printer and opening PRN fails.
#pragma once

#include <cstdio>
#include <string>

// True for the DOS names of the printer device ("PRN", "PRN:").
bool is_printer(const char* name);
// The printer device, opened for writing (TALBRICK_PRN); nullptr when there
// is no printer to write to.
FILE* printer_open(bool text);
// Where the printer goes, as the user would set it: "TALBRICK_PRN=..." when
// set, "TALBRICK_PRN unset: |lpr" when lpr stands in, "" for no printer.
std::string dos_printer_setting();
