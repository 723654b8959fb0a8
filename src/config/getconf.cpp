// Reading the configuration file into the live settings. Every value takes
// effect as it is read, so a file that breaks off leaves what came before.
#include <cstdio>
#include <cstring>

#include "config/conffile.h"
#include "config/conflayout.h"
#include "config/confseen.h"
#include "console/input.h"
#include "console/message.h"
#include "console/position.h"
#include "console/screen.h"
#include "dos/drives.h"
#include "dos/files.h"
#include "names/lists.h"
#include "output/readychk.h"
#include "output/textfield.h"
#include "state/configuration.h"

namespace {

// The two failures are kept apart because they lead to different messages.
enum class ListEnd { complete, broken, out_of_memory };

// The line may differ from the signature after the first kSignatureCompared characters and still
// be accepted.
bool read_signature(FILE* fp) {
    char line[sizeof kConfSignature];
    return fgetstr(line, sizeof line, fp) != nullptr && std::strncmp(line, kConfSignature, kSignatureCompared) == 0;
}

// Only the first character of each string is replaced; the rest stays from the settings in force.
// A file with B turns A:\*.* into B:\*.*.
bool read_drive_letters(FILE* fp) {
    for (int i = 0; i < 2; ++i) {
        // Held as an int, since a char could not tell EOF from a data byte.
        int c = std::getc(fp);
        if (c == EOF) return false;
        conf.idxdrive[i][0] = conf.idxspec[i][0] = static_cast<char>(c);
    }
    return true;
}

bool read_categories(FILE* fp) {
    for (char* category : conf.catstr) {
        if (fgetstr(category, kCategoryBuf, fp) == nullptr) return false;
    }
    return true;
}

bool skip_bytes(FILE* fp, int n) {
    for (int i = 0; i < n; ++i) {
        if (std::getc(fp) == EOF) return false;
    }
    return true;
}

bool read_flags(FILE* fp) {
    for (int i = 0; i < kConfFlags; ++i) {
        int c = std::getc(fp);
        if (c == EOF) return false;
        *conf_flag(i) = c == 'Y';
        // The console follows the raw-mode setting at once.
        if (conf_flag(i) == &conf.rawmode) consolemode(1);
    }
    // The reserved flags are read and dropped, or the words after them would start at the wrong
    // byte.
    return skip_bytes(fp, kReservedFlags);
}

bool read_words(FILE* fp) {
    for (int i = 0; i < kConfWords; ++i) {
        int word = getword(fp);
        if (word == EOF) return false;
        *conf_word(i) = static_cast<uint16_t>(word);
        // A new date style is put into effect as soon as its word is stored, like raw mode among
        // the flags.
        if (conf_word(i) == &conf.datestyle) setdatestyle();
    }
    for (int i = 0; i < kReservedWords; ++i) {
        if (getword(fp) == EOF) return false;
    }
    return true;
}

bool read_colours(FILE* fp) {
    unsigned char block[2 * kColourWords];
    // Read as one block, so a file that ends within the colours changes none of them. The loop
    // below takes the low byte first: 34 12 in hex becomes 0x1234.
    if (std::fread(block, 1, sizeof block, fp) != sizeof block) return false;
    for (int i = 0; i < kColourWords; ++i) {
        *conf_colour(i) = static_cast<uint16_t>(block[2 * i] | block[2 * i + 1] << 8);
    }
    return true;
}

// Replaces the exception list by the entries of the file, up to the pair
// of empty lines that ends it.
ListEnd read_exceptions(FILE* fp) {
    // The old entries go before the first new one is read, so they are lost even if the list then
    // breaks off. Clearing the head keeps it from pointing at freed nodes.
    freelist(conf.exceptlist);
    conf.exceptlist = nullptr;
    FileSpec** tail = &conf.exceptlist;
    for (;;) {
        char name[kExceptName], ext[kExceptExt];
        // Name and extension are both read before a node is made, so a file that ends between them
        // adds no half entry.
        if (fgetstr(name, sizeof name, fp) == nullptr || fgetstr(ext, sizeof ext, fp) == nullptr) {
            return ListEnd::broken;
        }
        // Both lines must be empty to end the list; an entry with only one of them empty is kept.
        if (name[0] == '\0' && ext[0] == '\0') return ListEnd::complete;
        FileSpec* node = newspec();
        if (node == nullptr) return ListEnd::out_of_memory;
        std::strcpy(node->name, name);
        std::strcpy(node->ext, ext);
        *tail = node;
        // Appending at the tail keeps the order of the file.
        tail = &node->next;
    }
}

bool read_settings(FILE* fp) {
    // The order of these calls is the layout of the file, and the first failure stops the rest.
    // setscreen comes last because it needs the colours read.
    if (!read_signature(fp) || !read_drive_letters(fp) || !read_categories(fp) || !read_flags(fp) || !read_words(fp) ||
        !read_colours(fp)) {
        return false;
    }
    setscreen(1);
    return true;
}

int read_failed(const char* name) {
    // Screen output goes back to DOS calls before the messages are written, as screenio may
    // already hold the value from the file.
    conf.screenio = 0;
    std::snprintf(msgbuf, sizeof msgbuf, "Error reading configuration file %s", name);
    message(msgbuf, kMsgNoWait);
    message("possibly created by a previous version of MARVOLAN?", kMsgNoBeep);
    return 1;
}

// Returns 0 only when the exception list was read to its end. The settings come first, since the
// list follows them in the file.
int read_file(FILE* fp, const char* name) {
    if (!read_settings(fp)) return read_failed(name);
    switch (read_exceptions(fp)) {
        case ListEnd::broken: return read_failed(name);
        case ListEnd::out_of_memory: message("Out of memory in getconf", 0); return 1;
        case ListEnd::complete: break;
    }
    putstr("Configuration initialized from file ", 1);
    puttext(name, 1);
    newline(1);
    return 0;
}

}   // namespace

// Returns 0 when the whole file was read and 1 otherwise. Until the file is open nothing in conf
// is changed, so a drive that is not ready or a missing file leaves the settings as they were.
int getconf(const char* name) {
    dos_diskreset();
    if (readychk(name) != 0) return 1;
    FILE* fp = dos_fopeninput(name, "rb");
    if (fp == nullptr) {
        std::snprintf(msgbuf, sizeof msgbuf, "Configuration file %s not found, configuration unchanged", name);
        message(msgbuf, kMsgNoBeep);
        return 1;
    }
    // Noted even if the read then fails; putconf asks about the same name before it replaces the
    // file.
    confseen_note(name);
    int result = read_file(fp, name);
    // read_file reports its failures by its result, so the file is closed here on every path.
    dos_fclose(fp);
    return result;
}
