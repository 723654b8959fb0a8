// mkcat: the bytes of a database file, little-endian as the loader reads them.
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

struct Out {
    std::string bytes;
    // Offsets into bytes, in entry order, used to find where a cut within an entry falls.
    std::vector<size_t> disk_at, dir_at, file_at;   // where each entry starts

    void u8(uint8_t v) { bytes.push_back(static_cast<char>(v)); }
    void u16(uint16_t v) {
        // Low byte first: 0x1234 is written as 34 12.
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void line(const std::string& text) { bytes += text + '\n'; }
    // Exactly n bytes: the text cut, or padded with `pad`.
    void fixed(const std::string& text, size_t n, char pad) {
        // No terminator is added when the text fills the field, so LONGNAMES takes all 9 bytes of
        // a name.
        std::string f = text.substr(0, n);
        f.resize(n, pad);
        bytes += f;
    }
};

void textfield(Out& out, const TextField& f) {
    // A given mark wins even if it contradicts the text; the text is written whenever there is
    // one, whatever the mark says.
    out.u8(f.mark.value_or(f.text ? '*' : ' '));
    if (f.text) out.line(*f.text);
}

void disk(Out& out, const Disk& d) {
    out.disk_at.push_back(out.bytes.size());
    // The loader takes the volume as C's line reader does: one that ends in
    // a line feed is read up to it, so nothing pads it.
    if (!d.volume.empty() && d.volume.back() == '\n') {
        out.bytes += d.volume;
    } else {
        out.fixed(d.volume, 11, ' ');
    }
    out.u32(d.total);
    out.u32(d.free);
    out.u16(d.nfiles.value_or(0));
    out.u16(d.ndirs.value_or(0));
    out.u16(d.indexed);
    out.u8(d.boot);
}

// The fixed part is 25 bytes, followed by one or two text fields, so entries differ in length and
// their starts have to be recorded.
void file(Out& out, const File& f, int format) {
    out.file_at.push_back(out.bytes.size());
    out.fixed(f.name, 9, '\0');
    out.fixed(f.ext, 4, '\0');
    out.u16(f.date);
    out.u16(f.time);
    out.u32(f.size);
    out.u16(f.disk);
    out.u16(f.dir);
    textfield(out, f.comment);
    if (format != 1) textfield(out, f.category);
}

size_t entry_start(const std::vector<size_t>& starts, uint32_t index, const char* section) {
    if (index >= starts.size()) throw Error(std::string("no ") + section + " entry " + std::to_string(index));
    return starts[index];
}

size_t cut_at(const Out& out, const Cut& cut) {
    switch (cut.where) {
        case Cut::Where::nowhere: return out.bytes.size();
        // An absolute length; the other cases add the offset to the start of an entry.
        case Cut::Where::offset: return cut.offset;
        case Cut::Where::disk: return entry_start(out.disk_at, cut.index, "disk") + cut.offset;
        case Cut::Where::dir: return entry_start(out.dir_at, cut.index, "dir") + cut.offset;
        case Cut::Where::file: return entry_start(out.file_at, cut.index, "file") + cut.offset;
    }
    return out.bytes.size();
}

// Where the file ends: its whole length, or the cut, which must lie in it.
size_t cut_length(const Out& out, const Cut& cut) {
    try {
        size_t at = cut_at(out, cut);
        // A cut exactly at the end is allowed and removes nothing.
        if (at > out.bytes.size()) {
            throw Error("beyond the end of the file (" + std::to_string(out.bytes.size()) + " bytes)");
        }
        return at;
    } catch (const Error& e) {
        // The description's line number was stored in the cut because parsing is long over by now.
        throw Error("line " + std::to_string(cut.line) + ": truncate: " + e.what());
    }
}

}   // namespace

std::string write(const Catalogue& cat) {
    Out out;
    out.line(cat.signature);
    out.line(cat.version.value_or(cat.format == 1 ? "1.00" : "2.00"));
    // Stored counts replace only these header numbers; all entries are still written. The
    // subdirectory count includes the root.
    out.u16(cat.nv.value_or(static_cast<uint16_t>(cat.disks.size())));
    out.u16(cat.ns.value_or(static_cast<uint16_t>(cat.dirs.size())));
    out.u16(cat.nf.value_or(static_cast<uint16_t>(cat.files.size())));
    for (const Disk& d : cat.disks) disk(out, d);
    for (const Dir& d : cat.dirs) {
        out.dir_at.push_back(out.bytes.size());
        out.u16(d.aux);
        out.line(d.name);
    }
    for (const File& f : cat.files) file(out, f, cat.format);
    // The cut comes last because it needs the entry starts and the full length. cut_length refuses
    // anything longer, so resize can only shorten the bytes.
    out.bytes.resize(cut_length(out, cat.cut));
    return out.bytes;
}

}   // namespace mkcat
