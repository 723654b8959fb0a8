// Writing the live settings to the configuration file. The file is written
// in full beside the old one and takes its place only when every write
// went through, so a failed save leaves the user's file as it was.
#include <cstdio>

#include "config/conffile.h"
#include "config/conflayout.h"
#include "console/message.h"
#include "dos/drives.h"
#include "dos/tempfile.h"
#include "output/outcheck.h"
#include "output/readychk.h"
#include "output/textfield.h"
#include "state/configuration.h"

namespace {

constexpr uint16_t kListEnd = 0x0a0a;   // the empty name and extension lines

bool write_flags(FILE* fp) {
    for (int i = 0; i < kConfFlags; ++i) {
        if (std::putc(*conf_flag(i) != 0 ? 'Y' : 'N', fp) == EOF) return false;
    }
    for (int i = 0; i < kReservedFlags; ++i) {
        if (std::putc('N', fp) == EOF) return false;
    }
    return true;
}

bool write_words(FILE* fp) {
    for (int i = 0; i < kConfWords; ++i) {
        if (putword(*conf_word(i), fp) == EOF) return false;
    }
    for (int i = 0; i < kReservedWords; ++i) {
        if (putword(0, fp) == EOF) return false;
    }
    return true;
}

bool write_colours(FILE* fp) {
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

void putconf(const char* name) {
    dos_diskreset();
    if (blankname(name) != 0 || readychk(name) != 0) return;
    DosTempFile file;
    if (dos_tempcreate(name, &file) != 0) {
        std::snprintf(msgbuf, sizeof msgbuf, "Unable to open %s, configuration info not saved", name);
        message(msgbuf, 0);
        return;
    }
    bool written = write_settings(file.fp);
    if (!written) dos_tempdiscard(&file);
    if (!written || dos_tempcommit(&file) != 0) message("Error writing configuration file", 0);
}
