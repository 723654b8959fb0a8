// mkcat: a database file read back, mirroring the loader's reading of each
// field: text fields to a line feed (top bit cleared) within their
// capacity, the volume as C's line reader takes it, blocks in full.
#include "mkcat/language/decode.h"

#include <optional>

namespace mkcat {

namespace {

constexpr size_t kTextCapacity = 255;

// The loader stopped: the file ended, or a byte read as its end.
struct Stop {};

// The file read so far, and how long it is written again: a text field
// comes back as the loader kept it, and a cut must fall on the same field.
struct In {
    const std::string& bytes;
    size_t at = 0, written = 0;
    bool altered = false;   // a text kept otherwise than it is stored

    int getc() {
        if (at == bytes.size()) return -1;
        ++written;
        return static_cast<unsigned char>(bytes[at++]);
    }
    int need() {
        int c = getc();
        if (c < 0) throw Stop{};
        return c;
    }
    // A stored word into `into`, a byte of it when the file ends after
    // one; FFFFh reads as the end of the file.
    void word(uint16_t& into) {
        int lo = need();
        into = static_cast<uint16_t>(lo);
        into = static_cast<uint16_t>(lo | need() << 8);
        if (into == 0xffff) throw Stop{};
    }
    // A text field as fgetstr reads it: the text as kept, into `out` as it
    // comes, so that a field the file ends in is kept in part.
    void text(size_t capacity, std::string& out) {
        out.clear();
        size_t from = written;
        try {
            keep(capacity, out);
        } catch (const Stop&) {
            written = from + out.size();
            throw;
        }
        written = from + out.size() + 1;
    }
    void keep(size_t capacity, std::string& out) {
        bool cut = false;
        for (size_t n = 0; n < capacity; ++n) {
            int stored = need();
            char c = static_cast<char>(stored & 0x7f);
            altered = altered || stored > 0x7f;
            if (c == '\n') return;
            if (c == '\0') cut = altered = true;
            if (!cut && n + 1 < capacity) out.push_back(c);
        }
        altered = true;   // cut at the capacity
    }
};

// A block of n bytes: false when the file ends first, with what arrived
// and NULs after it in `out`.
bool block(In& in, std::string& out, size_t n) {
    out.clear();
    for (int c; out.size() < n && (c = in.getc()) >= 0;) out.push_back(static_cast<char>(c));
    bool whole = out.size() == n;
    out.resize(n, '\0');
    return whole;
}

uint16_t le16(const std::string& b, size_t i) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
}
uint32_t le32(const std::string& b, size_t i) { return le16(b, i) | static_cast<uint32_t>(le16(b, i + 2)) << 16; }

void disk(In& in, Disk& d) {
    while (d.volume.size() < 11) {
        d.volume.push_back(static_cast<char>(in.need()));
        if (d.volume.back() == '\n') break;
    }
    std::string raw;
    bool whole = block(in, raw, 15);
    d.total = le32(raw, 0);
    d.free = le32(raw, 4);
    d.nfiles = le16(raw, 8);
    d.ndirs = le16(raw, 10);
    d.indexed = le16(raw, 12);
    d.boot = static_cast<uint8_t>(raw[14]);
    if (!whole) throw Stop{};
}

std::string withoutnuls(std::string field) {
    while (!field.empty() && field.back() == '\0') field.pop_back();
    return field;
}

// The fixed part: what arrived of a short block, the rest NUL, as the
// loader's message sees it.
void fixed(In& in, File& f) {
    std::string raw;
    bool whole = block(in, raw, 25);
    // Names keep their bytes after a NUL, so that the file comes back.
    f.name = withoutnuls(raw.substr(0, 9));
    f.ext = withoutnuls(raw.substr(9, 4));
    f.date = le16(raw, 13);
    f.time = le16(raw, 15);
    f.size = le32(raw, 17);
    f.disk = le16(raw, 21);
    f.dir = le16(raw, 23);
    if (!whole) throw Stop{};
}

// A presence byte: FFh and the end of the file stop the loader.
bool present(In& in, TextField& t) {
    int mark = in.need();
    if (mark != ' ') t.mark = static_cast<uint8_t>(mark);
    if (mark == 0xff) throw Stop{};
    if (mark == ' ') return false;
    if (mark == '*') t.mark.reset();
    t.text.emplace();
    return true;
}

void file(In& in, File& f, bool format1) {
    fixed(in, f);
    if (present(in, f.comment)) in.text(kTextCapacity, *f.comment.text);
    if (!format1 && present(in, f.category)) in.text(kTextCapacity, *f.category.text);
}

void header(In& in, Catalogue& cat, bool& counted) {
    in.text(9, cat.signature);
    if (cat.signature != "MARVOLAN") throw Error("not a MARVOLAN database");
    cat.version.emplace();
    in.text(7, *cat.version);
    cat.format = (*cat.version)[0] == '1' ? 1 : 2;
    cat.nv.emplace();
    in.word(*cat.nv);
    cat.ns.emplace();
    in.word(*cat.ns);
    cat.nf.emplace();
    in.word(*cat.nf);
    counted = true;
}

// The counts are kept only where they are not those of the entries.
void realcounts(Catalogue& cat) {
    if (!cat.version) cat.version.emplace();
    if (cat.nv == cat.disks.size()) cat.nv.reset();
    if (cat.ns == cat.dirs.size()) cat.ns.reset();
    if (cat.nf == cat.files.size()) cat.nf.reset();
    std::string defaultversion = cat.format == 1 ? "1.00" : "2.00";
    if (cat.version == defaultversion) cat.version.reset();
}

void entries(In& in, Catalogue& cat, bool format1, size_t& start) {
    for (uint16_t i = 0; i < *cat.nv; ++i) {
        start = in.written;
        cat.disks.emplace_back();
        disk(in, cat.disks.back());
    }
    cat.cut.where = Cut::Where::dir;
    cat.dirs.clear();
    for (uint16_t i = 0; i < *cat.ns; ++i) {
        start = in.written;
        cat.dirs.emplace_back();
        Dir& d = cat.dirs.back();
        in.word(d.aux);
        in.text(kTextCapacity, d.name);
    }
    cat.cut.where = Cut::Where::file;
    for (uint16_t i = 0; i < *cat.nf; ++i) {
        start = in.written;
        cat.files.emplace_back();
        file(in, cat.files.back(), format1);
    }
}

}   // namespace

Decoded decode(const std::string& bytes) {
    Decoded d;
    Catalogue& cat = d.cat;
    In in{bytes};
    bool counted = false;   // the counts were read
    size_t start = 0;
    try {
        header(in, cat, counted);
        cat.cut.where = Cut::Where::disk;
        entries(in, cat, cat.format == 1, start);
        cat.cut.where = Cut::Where::nowhere;
        d.trailing = bytes.size() - in.at;
        d.texts_as_stored = !in.altered;
    } catch (const Stop&) {
        d.whole = false;
        if (!counted) {
            cat.cut.where = Cut::Where::offset;
            cat.cut.offset = static_cast<uint32_t>(in.written);
        } else {
            cat.cut.index = static_cast<uint32_t>((cat.cut.where == Cut::Where::disk  ? cat.disks.size()
                                                   : cat.cut.where == Cut::Where::dir ? cat.dirs.size()
                                                                                      : cat.files.size()) -
                                                  1);
            cat.cut.offset = static_cast<uint32_t>(in.written - start);
        }
    }
    // The first character of the version tells the loader the format,
    // also of a version the file ends in.
    if (cat.version) cat.format = (*cat.version)[0] == '1' ? 1 : 2;
    realcounts(cat);
    return d;
}

}   // namespace mkcat
