/*
 * Maps positions in the configuration file to fields of conf, so a loop over an index can read or
 * write them in file order; reordering an array here changes the file format. Words go low byte
 * first.
 */
#include "config/conflayout.h"

#include "state/configuration.h"

uint16_t* conf_flag(int i) {
    uint16_t* const flags[kConfFlags] = {
        &conf.snowchk, &conf.rawmode,   &conf.expert,   &conf.makebak,   &conf.arcinfo,
        &conf.ibmpf,   &conf.wantcolor, &conf.truncate, &conf.oneline,   &conf.pagepause,
        &conf.dupflag, &conf.prsize,    &conf.prdate,   &conf.prtime,    &conf.prsecs,
        &conf.prvol,   &conf.prdir,     &conf.prarc,    &conf.prcomment, &conf.prcategory,
    };
    return flags[i];
}

uint16_t* conf_word(int i) {
    // The signed words are stored as their 16-bit patterns.
    uint16_t* const words[kConfWords] = {
        &conf.maxnf,
        &conf.maxnv,
        &conf.maxns,
        reinterpret_cast<uint16_t*>(&conf.prwidth),
        reinterpret_cast<uint16_t*>(&conf.prlines),
        &conf.datestyle,
        reinterpret_cast<uint16_t*>(&conf.lmargin),
        &conf.vidseg,
        &conf.screenio,
        &conf.scrlines,
        &conf.scrcols,
    };
    return words[i];
}

// Takes 0 to 11, one table after another: 6 gives table 6 / 4 = 1 and slot 6 % 4 = 2, colfg[2].
uint16_t* conf_colour(int i) {
    uint16_t* const tables[3] = {conf.colattr, conf.colfg, conf.colbg};
    return &tables[i / kColourSlots][i % kColourSlots];
}

int getword(FILE* stream) {
    int low = std::getc(stream);
    int high = std::getc(stream);
    if (low == EOF || high == EOF) return EOF;
    int word = low | (high << 8);
    // The caller cannot tell FFFFh from the end of the file, so it counts as a failure.
    return word == 0xffff ? EOF : word;
}

int putword(uint16_t word, FILE* stream) {
    if (std::putc(word & 0xff, stream) == EOF || std::putc(word >> 8, stream) == EOF) return EOF;
    // Both bytes are already written, but FFFFh is reported as failed because getword could not
    // give it back.
    return word == 0xffff ? EOF : word;
}
