// A file replaced safely: the new contents go to a temporary file in the
// same folder, which takes the file's place only once it is complete. Only
// a regular file is replaced: a character device, or a FIFO that a reader
// holds open, is written in place (`path` empty).
//
// The temporary file is ".<name>.<pid>.XXXXXX" beside the target, removed
// on every way out, ending signals included; those that a process killed
// outright left beside the target are removed first, once it has ended.
// Up to kTempPending temporaries may be pending at once (a new file and
// one it is made from, say).
//
// The new file keeps the old one's owner and group where the process may
// set them, and its mode. A file with more than one link is refused
// (EMLINK): a new file in its place would be split from its other names.
#pragma once

#include <cstdio>
#include <string>

constexpr int kTempPending = 2;

struct DosTempFile {
    FILE* fp;             // binary writing
    std::string path;     // host path of the temporary file
    std::string target;   // host path of the file it will replace
    int slot;             // where the signal handlers find the path, or -1
};
// 0 with t->fp open; 1 (errno set) when the folder cannot take a new file,
// an existing file of that name cannot be written or has other links
// (EMLINK), kTempPending temporaries are pending already (EMFILE), or the
// name is a FIFO without a reader, a socket or a block device (hostfile.h).
int dos_tempcreate(const char* name, DosTempFile* t);
// The same for a host path.
int host_tempcreate(const std::string& path, DosTempFile* t);
// Closes the stream and puts the file in place; 0 on success. On failure
// the temporary file is removed and the old file stays as it was.
int dos_tempcommit(DosTempFile* t);
// The same for a new file: it takes the name only while no file has it,
// else fails with EEXIST (so of two writers of one new name, one fails).
int dos_tempcommitnew(DosTempFile* t);
// Closes and removes the temporary file.
void dos_tempdiscard(DosTempFile* t);

// Removes the temporary file being written, if any; safe in a signal
// handler (the ending signals call it, ending.h).
void temp_remove_pending();
