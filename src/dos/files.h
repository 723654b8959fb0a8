// Files and drives as DOS offers them, on host directories.
//
// TALBRICK_DRIVES maps drive letters to host directories ("A=/media/a;C=/",
// blanks around the parts allowed);
// without it C is "/". C is the current drive. A name without a drive is on
// the current drive; a name starting with a separator (\ or /) starts at the
// drive's root, any other name at the drive's working directory: the
// process's working directory when that lies on the drive, else the root.
// Names are resolved as DOS resolves them: each component matches a host
// entry exactly, else case-insensitively, else by the form the name
// routines cut it to (upper case, name before the first dot cut to 8,
// extension to 3; a directory on the way also by its first 8 characters),
// the first such entry in sorted order; a component that matches nothing
// keeps the name as given.
//
// "PRN" is the printer device (TALBRICK_PRN: a path, appended to, or
// "|command" run by /bin/sh; unset: "|lpr" when lpr is on the PATH, else
// there is no printer and opening PRN fails). TALBRICK_PRNCODE=utf-8 sends
// the characters 80h-FFh written to it as UTF-8; form feeds and the other
// control codes stay.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Opens a DOS file name. Modes: "rb", "wb", "ab" (binary: bytes as they are,
// "+" allowed) and "r", "w", "a" (text: LF written as CR LF, the CR of CR LF
// dropped on reading). nullptr when the name cannot be opened (errno says
// why); a directory is never opened, and no open waits (hostfile.h): a FIFO
// without a writer is not there, one without a reader cannot be written.
// Text streams and the printer take no seeks. A write error shows on the
// stream once its buffer goes out.
FILE* dos_fopen(const char* name, const char* mode);
// Closes a stream from dos_fopen; 0, or EOF when the close failed. For text
// streams and the printer also when an earlier write failed or the printer
// command did not end with status 0.
int dos_fclose(FILE* stream);

// A file replaced safely: the new contents go to a temporary file in the
// same folder, which takes the file's place only once it is complete. Only
// a regular file is replaced: a character device, or a FIFO that a reader
// holds open, is written in place (`path` empty).
//
// The temporary file is ".<name>.<pid>.XXXXXX" beside the target, removed
// on every way out, ending signals included; those that a process killed
// outright left beside the target are removed first, once it has ended.
struct DosTempFile {
    FILE* fp;             // binary writing
    std::string path;     // host path of the temporary file
    std::string target;   // host path of the file it will replace
};
// 0 with t->fp open; 1 (errno set) when the folder cannot take a new file,
// an existing file of that name cannot be written, or the name is a FIFO
// without a reader, a socket or a block device (hostfile.h).
int dos_tempcreate(const char* name, DosTempFile* t);
// The same for a host path.
int host_tempcreate(const std::string& path, DosTempFile* t);
// Closes the stream and puts the file in place; 0 on success. On failure
// the temporary file is removed and the old file stays as it was.
int dos_tempcommit(DosTempFile* t);
// Closes and removes the temporary file.
void dos_tempdiscard(DosTempFile* t);

// Printer control bytes, written to a DOS stream as they stand: the
// printer's character code leaves them alone.
void dos_putcontrol(FILE* stream, const uint8_t* bytes, size_t n);

void dos_diskreset();   // function 0Dh: flushes what is buffered
int dos_getdrive();     // function 19h: current drive, 0 = A

// Absolute disk read (interrupt 25h) of `count` 512-byte sectors from
// `sector` of `drive` (0 = A) into `buf`: 0 when the drive is mapped and its
// directory can be read (the sectors read as zeros), else the error word
// 8002h (drive not ready).
unsigned dos_absread(int drive, int count, int sector, void* buf);

// The host path a DOS name resolves to ("" when its drive is not mapped).
std::string dos_hostpath(const char* name);
// The 8.3 form the name routines cut a file name to, by which a name finds
// its host entry: upper case, the text before the first dot cut to 8, the
// text after it to 3.
std::string dos_shortname(std::string_view name);
// The first entry of TALBRICK_DRIVES that is not of the form "L=path" (the
// map leaves it out); "" when every entry is.
std::string dos_drivemap_fault();
// The host folder of a drive (0 = A); "" when the drive is not mapped.
std::string dos_drivefolder(int drive);
// The map in force, drive by drive: "A=/media/floppy;C=/".
std::string dos_drivemap();
// Where the printer goes, as the user would set it: "TALBRICK_PRN=..." when
// set, "TALBRICK_PRN unset: |lpr" when lpr stands in, "" for no printer.
std::string dos_printer_setting();
// While a write to the printer command waits because it takes nothing,
// `stalled` runs first and then at every key and every signal (Ctrl-Break);
// so it does at every key and signal while closing the printer waits for
// the command to end. True gives the output up (as dos_printer_giveup).
// The console is flushed before each wait.
void dos_setprinterstall(bool (*stalled)());
// Gives up what the printer command has not taken: it is dropped, and so is
// everything written to it later but control bytes, which are sent only if
// it takes them within a second. Closing the printer then closes its input
// and ends a command still running a second later with SIGTERM, then
// SIGKILL.
void dos_printer_giveup();
// The last line the printer command wrote (its output and errors are kept
// aside, never shown) when it failed; "" when the last one did not fail.
std::string dos_printer_error();
// Tests: read TALBRICK_DRIVES again.
void dos_resetdrives();
