// Opening and closing DOS files, on host directories (resolve.h) and the
// printer device "PRN" (printer.h).
#pragma once

#include <cstdio>

// Opens a DOS file name. Modes: "rb", "wb", "ab" (binary: bytes as they are,
// "+" allowed) and "r", "w", "a" (text: LF written as CR LF, the CR of CR LF
// dropped on reading). nullptr when the name cannot be opened (errno says
// why); a directory is never opened, and no open waits (hostfile.h): a FIFO
// without a writer is not there, one without a reader cannot be written.
// Text streams and the printer take no seeks. A write error shows on the
// stream once its buffer goes out.
FILE* dos_fopen(const char* name, const char* mode);
// Opens a file that the program reads as input (the database, the
// configuration, the printer profile) as dos_fopen does with "rb" or "r":
// only a regular file or a FIFO. A device or a socket is refused at once
// (ENODEV), so that no read runs for ever through /dev/zero or waits on a
// terminal.
FILE* dos_fopeninput(const char* name, const char* mode);
// Closes a stream from dos_fopen; 0, or EOF when the close failed. For text
// streams and the printer also when an earlier write failed or the printer
// command did not end with status 0.
int dos_fclose(FILE* stream);
