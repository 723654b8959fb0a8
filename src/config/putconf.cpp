// Writing the live settings to the configuration file. The file is written
// in full beside the old one and takes its place only when every write
// went through, so a failed save leaves the user's file as it was.
#include <cerrno>
#include <cstdio>
#include <string>

#include "config/conffile.h"
#include "config/conflayout.h"
#include "config/confseen.h"
#include "console/input.h"
#include "console/message.h"
#include "dos/drives.h"
#include "dos/filelock.h"
#include "dos/hostfile.h"
#include "dos/resolve.h"
#include "dos/tempfile.h"
#include "output/outcheck.h"
#include "output/readychk.h"
#include "output/textfield.h"
#include "state/configuration.h"

namespace {

// Both bytes are line feeds, so the byte order does not matter and the reader finds two empty
// lines.
constexpr uint16_t kListEnd = 0x0a0a;   // the empty name and extension lines

bool write_flags(FILE* fp) {
    for (int i = 0; i < kConfFlags; ++i) {
        // Any value other than 0 is saved as Y and so reads back as 1.
        if (std::putc(*conf_flag(i) != 0 ? 'Y' : 'N', fp) == EOF) return false;
    }
    for (int i = 0; i < kReservedFlags; ++i) {
        if (std::putc('N', fp) == EOF) return false;
    }
    return true;
}

bool write_words(FILE* fp) {
    for (int i = 0; i < kConfWords; ++i) {
        // A word of FFFFh counts as a failed write and stops the save, in keeping with getword,
        // which could not read it back.
        if (putword(*conf_word(i), fp) == EOF) return false;
    }
    for (int i = 0; i < kReservedWords; ++i) {
        if (putword(0, fp) == EOF) return false;
    }
    return true;
}

bool write_colours(FILE* fp) {
    // Written as one block, low byte first, so a colour word of FFFFh goes through, unlike with
    // putword.
    unsigned char block[2 * kColourWords];
    for (int i = 0; i < kColourWords; ++i) {
        block[2 * i] = static_cast<unsigned char>(*conf_colour(i) & 0xff);
        block[2 * i + 1] = static_cast<unsigned char>(*conf_colour(i) >> 8);
    }
    return std::fwrite(block, 1, sizeof block, fp) == sizeof block;
}

bool write_texts(FILE* fp) {
    if (fputstr(fp, kConfSignature) != 0) return false;
    for (int i = 0; i < 2; ++i) {
        // Only the letter is stored. The reader puts it into both the drive and its search
        // pattern.
        if (std::putc(conf.idxdrive[i][0], fp) == EOF) return false;
    }
    for (const char* category : conf.catstr) {
        if (fputstr(fp, category) != 0) return false;
    }
    return true;
}

bool write_exceptions(FILE* fp) {
    for (const FileSpec* filespec = conf.exceptlist; filespec != nullptr; filespec = filespec->next) {
        if (fputstr(fp, filespec->name) != 0 || fputstr(fp, filespec->ext) != 0) return false;
    }
    return putword(kListEnd, fp) != EOF;
}

bool write_settings(FILE* fp) {
    return write_texts(fp) && write_flags(fp) && write_words(fp) && write_colours(fp) && write_exceptions(fp);
}

}   // namespace

namespace {

// How long a save waits for another program's lock on the file.
constexpr double kLockWait = 2;
constexpr int kNoDefault = -1;   // for yesno

// Y when the user wants the file that another program changed replaced.
bool replace_changed(const char* name) {
    std::snprintf(msgbuf, sizeof msgbuf, "%s changed by another program, replace it (Y/N)? ", name);
    message(msgbuf, kMsgStatus | kMsgNoWait);
    return yesno(kNoDefault) == 1;
}

// Takes the lock of the file there is (none for a new name) once it is
// the file that was read, or the user agreed to replace the one there;
// false when the file is kept, or another program holds its lock.
bool lock_unchanged(const char* name, DosFileLock* lock) {
    std::string path = dos_hostpath(name);
    for (;;) {
        if (host_replaceable(path) && dos_lockfile(path, kLockWait, nullptr, lock) != 0 && errno != ENOENT) {
            std::snprintf(msgbuf, sizeof msgbuf, "%s in use by another program, configuration info not saved", name);
            message(msgbuf, 0);
            return false;
        }
        if (!confseen_changed(name)) return true;
        dos_unlock(lock);   // not held while the user thinks
        if (!replace_changed(name)) return false;
        confseen_note(name);
    }
}

void write_file(const char* name) {
    DosTempFile file;
    if (dos_tempcreate(name, &file) != 0) {
        bool linked = errno == EMLINK;
        std::snprintf(msgbuf, sizeof msgbuf, "Unable to open %s, configuration info not saved", name);
        message(msgbuf, 0);
        if (linked) hint("The file has other links, which a new file in its place would be split from");
        return;
    }
    bool written = write_settings(file.fp);
    if (!written) dos_tempdiscard(&file);
    if (!written || dos_tempcommit(&file) != 0) {
        message("Error writing configuration file", 0);
        return;
    }
    confseen_note(name);
}

}   // namespace

// The file is replaced under a short lock, and only once it is the file
// that was read: the indexing program may have saved its own settings.
void putconf(const char* name) {
    dos_diskreset();
    if (blankname(name) != 0 || readychk(name) != 0) return;
    DosFileLock lock;
    if (!lock_unchanged(name, &lock)) return;
    write_file(name);
    dos_unlock(&lock);
}
