// The drive map and the host streams behind DOS files: what files.cpp,
// resolve.cpp, textstream.cpp and printer.cpp share.
#pragma once

#include <cstdio>
#include <string>

constexpr int kDriveCount = 26;   // A..Z
constexpr int kDriveC = 2;

// Drive number of a letter of either case (0 = A); -1 for anything else.
int drive_index(char letter);
// Host directory of a drive (0 = A), without trailing separator except for
// "/"; nullptr when the drive is not mapped or out of range.
const std::string* drive_root(int drive);

// A stream over a host stream, which it owns and closes: text mode writes LF
// as CR LF and drops the CR of CR LF on reading; `pipe` marks the input of
// the printer command (written with SIGPIPE held off, closed with
// printer_command_close). nullptr when
// the stream cannot be made; the host stream is closed then.
FILE* host_stream(FILE* host, bool writing, bool text, bool pipe);

// Starts the printer command; the stream is its input. nullptr when it cannot
// be started.
FILE* printer_command_start(const char* command);
// Closes its input and waits for it: true when it ended with status 0, or
// when its output was given up (it is then ended if it does not end).
bool printer_command_close(FILE* input);

// Writes to the command's input without letting a reader that went away end
// the program, and without freezing it while the reader takes nothing
// (dos_setprinterstall). Output given up counts as written.
size_t pipe_write(FILE* pipe, const char* bytes, size_t n);
// True while dos_putcontrol sends control bytes.
bool control_bytes_now();
// Lets the stall handler ask the user (dos_setprinterstall); true once the
// printer command's output is given up (prncommand.cpp keeps that).
bool printer_stalled();
bool printer_given_up();

// The printer device, opened for writing (TALBRICK_PRN); nullptr when there
// is no printer to write to.
FILE* printer_open(bool text);
// The printer stream in the character code TALBRICK_PRNCODE asks for:
// the stream itself, or one over it that sends 80h-FFh as UTF-8 (and owns
// and closes it). nullptr, the printer closed, when that cannot be made.
FILE* prncode_stream(FILE* printer);
// True for the DOS names of the printer device ("PRN", "PRN:").
bool is_printer(const char* name);
