// The database file: header, disks, subdirectories and files, read in one
// pass. Fixed parts are blocks, text fields follow fgetstr's rule.
#include "catalogue/dbread.h"

#include <cstring>

#include "catalogue/catalogue.h"
#include "catalogue/textstore.h"
#include "state/configuration.h"

namespace {

constexpr int kTextCapacity = 255;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) { return le16(p) | static_cast<uint32_t>(le16(p + 2)) << 16; }

// A stored word; FFFFh reads as the end of the file, as the writer's word
// reader returned it.
bool readword(DbStream& s, uint16_t& value) {
    int lo = dbs_getc(s);
    int hi = dbs_getc(s);
    if (lo == EOF || hi == EOF) return false;
    value = static_cast<uint16_t>(lo | hi << 8);
    return value != 0xffff;
}

// A subdirectory name into the text store, read in place when the last
// block has room for the longest one.
LoadResult readname(DbStream& s, const char*& into) {
    char text[kTextCapacity];
    char* room = textroom(kTextCapacity);
    int length = dbs_getstr(s, room != nullptr ? room : text, kTextCapacity);
    if (length < 0) return LoadResult::readerror;
    size_t n = static_cast<size_t>(length);
    TextRef ref = room != nullptr ? keepinroom(n + 1) : keeptext(text, n);
    if (ref == kNoText) return LoadResult::outofcore;
    into = textat(ref);
    return LoadResult::loaded;
}

// A presence byte of a comment or category: 1 when its text follows, 0
// for a blank, -1 at the end of the file.
int presence(DbStream& s) {
    int mark = dbs_getc(s);
    if (mark == EOF || mark == 0xff) return -1;
    return mark != ' ';
}

// A text field at `to`, which has room for kTextCapacity bytes: the bytes
// it took there, its NUL included; 0 at the end of the file.
size_t readfield(DbStream& s, char* to) {
    int length = dbs_getstr(s, to, kTextCapacity);
    return length < 0 ? 0 : static_cast<size_t>(length) + 1;
}

// The comment and category of a file entry, one after the other in the
// text store, read in place when the last block has room for the longest
// two. A record without them never reaches the store. The record learns
// of its texts only once they are kept.
LoadResult readtexts(DbStream& s, FileRecord& f, bool format1) {
    int comment = presence(s);
    int category = comment == 0 && !format1 ? presence(s) : 0;
    if (comment < 0 || category < 0) return LoadResult::readerror;
    if (comment == 0 && category == 0) return LoadResult::loaded;
    char spill[2 * kTextCapacity];
    char* room = textroom(sizeof spill);
    char* to = room != nullptr ? room : spill;
    size_t used = 0;
    if (comment == 1) {
        used = readfield(s, to);
        if (used == 0) return LoadResult::readerror;
        if (!format1) category = presence(s);
        if (category < 0) return LoadResult::readerror;
    }
    size_t categoryat = used;
    if (category == 1) {
        size_t n = readfield(s, to + used);
        if (n == 0) return LoadResult::readerror;
        used += n;
    }
    TextRef ref = room != nullptr ? keepinroom(used) : keeptext(spill, used - 1);
    if (ref == kNoText) return LoadResult::outofcore;
    f.notes = ref;
    f.categoryat = static_cast<uint8_t>(categoryat);
    f.texts = static_cast<uint8_t>((comment == 1 ? kHasComment : 0) | (category == 1 ? kHasCategory : 0));
    return LoadResult::loaded;
}

// Tables that are not held have room for nothing.
bool fits(uint16_t count, uint16_t limit) { return catalogue.files != nullptr && count <= limit; }

LoadResult readheader(DbStream& s, LoadState& st, bool& format1) {
    char text[9];
    if (dbs_getstr(s, text, 9) < 0) return LoadResult::readerror;
    if (std::strcmp(text, "MARVOLAN") != 0) return LoadResult::notmarvolan;
    if (dbs_getstr(s, text, 7) < 0) return LoadResult::readerror;
    format1 = text[0] == '1';
    if (!readword(s, st.nv) || !readword(s, st.ns) || !readword(s, st.nf)) {
        return LoadResult::readerror;
    }
    if (!fits(st.nv, conf.maxnv) || !fits(st.ns, conf.maxns) || !fits(st.nf, conf.maxnf)) {
        return LoadResult::toolarge;
    }
    return LoadResult::loaded;
}

// The volume as C's line reader takes it (a line feed stops it early and
// stays in the name), then the 15 bytes of numbers.
bool readdisk(DbStream& s, DiskRecord& d) {
    d = DiskRecord{};
    uint8_t raw[15];
    if (dbs_gets(s, d.volume, sizeof d.volume) == nullptr) return false;
    if (dbs_read(s, raw, sizeof raw) != sizeof raw) return false;
    d.total = le32(raw);
    d.free = le32(raw + 4);
    d.nfiles = le16(raw + 8);
    d.ndirs = le16(raw + 10);
    d.indexed = le16(raw + 12);
    d.boot = static_cast<char>(raw[14]);
    return true;
}

// The fixed part of a file entry. What arrived of a short block stays in
// the record, so that the error message can name the failing file.
bool readfixed(DbStream& s, FileRecord& f) {
    uint8_t block[25] = {};
    size_t got = sizeof block;
    const uint8_t* raw = dbs_take(s, sizeof block);
    if (raw == nullptr) {
        got = dbs_read(s, block, sizeof block);
        raw = block;
    }
    std::memcpy(f.name, raw, sizeof f.name);
    std::memcpy(f.ext, raw + 9, sizeof f.ext);
    // A name without its NUL would run into the next field.
    f.name[sizeof f.name - 1] = '\0';
    f.ext[sizeof f.ext - 1] = '\0';
    f.date = le16(raw + 13);
    f.time = le16(raw + 15);
    f.size = le32(raw + 17);
    f.disk = le16(raw + 21);
    f.dir = le16(raw + 23);
    return got == sizeof block;
}

LoadResult readfile(DbStream& s, FileRecord& f, bool format1) {
    f = FileRecord{};
    if (!readfixed(s, f)) return LoadResult::readerror;
    return readtexts(s, f, format1);
}

LoadResult readdirs(DbStream& s, LoadState& st) {
    Catalogue& c = catalogue;
    for (uint32_t i = 0; i < st.ns; ++i) {
        if (!readword(s, c.diraux[i])) return LoadResult::readerror;
        c.ns = static_cast<uint16_t>(i + 1);
        LoadResult r = readname(s, c.dirnames[i]);
        if (r != LoadResult::loaded) return r;
        st.dir = static_cast<int32_t>(i);
    }
    return LoadResult::loaded;
}

}   // namespace

LoadResult readcatalogue(DbStream& s, LoadState& st) {
    Catalogue& c = catalogue;
    bool format1 = false;
    LoadResult r = readheader(s, st, format1);
    if (r != LoadResult::loaded) return r;
    for (uint32_t i = 0; i < st.nv; ++i) {
        st.disk = static_cast<int32_t>(i);
        if (!readdisk(s, c.disks[i])) return LoadResult::readerror;
        c.nv = static_cast<uint16_t>(i + 1);
    }
    r = readdirs(s, st);
    if (r != LoadResult::loaded) return r;
    for (uint32_t i = 0; i < st.nf; ++i) {
        st.file = static_cast<int32_t>(i);
        c.nf = static_cast<uint16_t>(i + 1);
        r = readfile(s, c.files[i], format1);
        if (r != LoadResult::loaded) return r;
    }
    return LoadResult::loaded;
}
