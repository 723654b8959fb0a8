// The printer command (TALBRICK_PRN "|command"): /bin/sh runs it with the
// report on its input (prnpipe.h); what it writes itself is kept aside,
// never shown over the screen.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

// What a command whose output was given up is given: for control bytes to
// go, to end after its input closed, and again after SIGTERM.
constexpr std::chrono::milliseconds kPrinterGrace{1000};

// Starts the printer command; the stream is its input. nullptr when it cannot
// be started.
FILE* printer_command_start(const char* command);
// Closes its input and waits for it: true when it ended with status 0, or
// when its output was given up (it is then ended if it does not end).
bool printer_command_close(FILE* input);
// Gives up what the printer command has not taken: it is dropped, and so is
// everything written to it later but control bytes, which are sent only if
// it takes them within the grace. Closing the printer then closes its input
// and ends a command still running a grace later with SIGTERM, then
// SIGKILL.
void dos_printer_giveup();
// The grace in force (kPrinterGrace at start); tests shorten it.
std::chrono::milliseconds printer_grace();
void printer_setgrace(std::chrono::milliseconds grace);
// True once the printer command's output is given up.
bool printer_given_up();
// The last line the printer command wrote (its output and errors are kept
// aside, never shown) when it failed; "" when the last one did not fail.
std::string dos_printer_error();
