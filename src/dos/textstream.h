// DOS streams over host streams, so that callers get a plain FILE* whose
// ferror, clearerr and fclose work as usual.
#pragma once

#include <cstdio>

// What a host stream is: a file, the printer's file or device, or the
// input of the printer command (written with SIGPIPE held off, closed
// with printer_command_close).
enum class HostKind { kFile, kPrinterPath, kPrinterCommand };

// A stream over a host stream, which it owns and closes: text mode writes LF
// as CR LF and drops the CR of CR LF on reading. A file is written in
// large blocks, the printer in smaller ones. nullptr when the stream
// cannot be made; the host stream is closed then.
FILE* host_stream(FILE* host, bool writing, bool text, HostKind kind);
