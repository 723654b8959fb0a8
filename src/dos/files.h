// Files and drives as DOS offers them, on host directories.
//
// TALBRICK_DRIVES maps drive letters to host directories ("A=/media/a;C=/");
// without it C is "/" and the current drive. Names are resolved as DOS
// resolves them: each component matches a host entry exactly, else
// case-insensitively, else by its 8.3 form. "PRN" is the printer device
// (TALBRICK_PRN: a path, or "|command" run by /bin/sh; unset: "|lpr" when lpr
// is on the PATH).
#pragma once

#include <cstdio>
#include <string>

// Opens a DOS file name. Modes: "rb", "wb" (binary: bytes as they are) and
// "r", "w" (text: LF written as CR LF, the CR of CR LF dropped on reading).
// nullptr when the name cannot be opened (errno says why).
FILE* dos_fopen(const char* name, const char* mode);
// Closes a stream from dos_fopen; 0, or EOF when the close failed.
int dos_fclose(FILE* stream);
// Removes / renames DOS files; 0 on success.
int dos_remove(const char* name);
int dos_rename(const char* from, const char* to);

void dos_diskreset();   // function 0Dh: flushes what is buffered
int dos_getdrive();     // function 19h: current drive, 0 = A

// Absolute disk read (interrupt 25h) of `count` 512-byte sectors from
// `sector` of `drive` (0 = A) into `buf`: 0 when the drive is mapped and
// readable, else the error word 8002h (drive not ready).
unsigned dos_absread(int drive, int count, int sector, void* buf);

// The host path a DOS name resolves to ("" when its drive is not mapped).
std::string dos_hostpath(const char* name);
// Tests: read TALBRICK_DRIVES again.
void dos_resetdrives();
