// mkcat describe: the catalogue's entries in file order, each disk line
// and subdirectory line just before the first entry that needs it, and raw
// fields (disk=, dir=, counts) only where the reader would not infer them.
#include "mkcat/language/describe.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "mkcat/language/tokens.h"

namespace mkcat {

namespace {

// The top bit of an entry's disk field. In an entry that has it, `dir` is the index of its
// container among the files, not a subdirectory.
constexpr uint16_t kArcMember = 0x8000;

// Whether a word can stand without quotes. A backslash is allowed, so \UTIL is written as it is.
// Bytes above 7Fh fail one of the two range tests whether char is signed or not.
bool bare(const std::string& text) {
    if (text.empty() || text[0] == '#') return false;
    for (char c : text) {
        if (c <= ' ' || c > '~' || c == '"' || c == '=') return false;
    }
    return true;
}

// A date or time as the reader takes it back: the calendar form when it
// reads back as the same number, else the number.
std::string packed(uint16_t value, const std::string& text, uint16_t (*reader)(const std::string&)) {
    try {
        // The reader itself is the test: a text it refuses, or reads as another number, is
        // replaced by the plain number, so no value is lost.
        if (reader(text) == value) return text;
    } catch (const Error&) {
    }
    return std::to_string(value);
}

std::string datetext(uint16_t d) {
    char text[32];
    // Seven bits of years since 1980, four of month, five of day: 5297 is 10, 5 and 17, so
    // 1990-05-17.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", 1980 + (d >> 9), d >> 5 & 15, d & 31);
    return packed(d, text, packeddate);
}

std::string timetext(uint16_t t) {
    char text[32];
    // Seconds are stored halved, in five bits: 25541 is 12, 30 and 5, so 12:30:10.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t >> 11, t >> 5 & 63, (t & 31) * 2);
    return packed(t, text, packedtime);
}

bool emptyname(const File& f) { return f.name.empty(); }

// A byte value as one character, which the reader takes as that byte.
std::string byteword(uint8_t value) { return descriptionword(std::string(1, static_cast<char>(value))); }

// The catalogue's lines as they are written, with what the reader will
// infer from them so far.
struct Writer {
    explicit Writer(const Catalogue& c) : cat(c) {}
    const Catalogue& cat;
    std::vector<std::string> lines;
    // Indexes into `lines`, kept because counts() adds to these lines after the entries have been
    // written.
    std::vector<size_t> diskline;              // the line of each disk written
    std::vector<uint32_t> files_on, dirs_on;   // as the reader counts them
    // Starts at 1 because dirs[0] is the root, which gets a root line and not a dir line.
    size_t nextdir = 1;
    uint16_t dir = 0;   // the subdirectory of the next entries
    // Index of the container whose members may follow. A disk, dir or comment line, or an entry
    // that is not its member, ends it.
    std::optional<uint16_t> arc;
    std::string root = "\\";   // the root's name in force

    // Needs at least one disk line, or the subtraction wraps. bringup() sees to that before an
    // entry is written.
    uint16_t disk() const { return static_cast<uint16_t>(diskline.size() - 1); }

    void diskentry() {
        size_t n = diskline.size();
        const Disk& d = cat.disks[n];
        std::string volume = d.volume;
        // Trailing blanks are dropped. For a volume of blanks alone the search gives npos, and
        // npos + 1 is 0, so the whole text goes. A volume with a line feed is kept exactly.
        if (volume.find('\n') == std::string::npos) volume.erase(volume.find_last_not_of(' ') + 1);
        lines.push_back("# disk " + std::to_string(n + 1));
        diskline.push_back(lines.size());
        lines.push_back("disk " + descriptionword(volume) + " total=" + std::to_string(d.total) + " free=" +
                        std::to_string(d.free) + " date=" + datetext(d.indexed) + " boot=" + byteword(d.boot));
        files_on.push_back(0);
        dirs_on.push_back(0);
        dir = 0;
        arc.reset();
    }

    void direntry() {
        const Dir& d = cat.dirs[nextdir];
        // A subdirectory of the root's name would read as the way back to
        // the root: the root is named otherwise until the end.
        if (d.name == root) {
            // Only the name in force has to differ, so it switches between "\" and the empty name.
            // The aux is repeated because the new line describes the root afresh; describe() puts
            // the real name back at the end.
            root = d.name == "\\" ? "" : "\\";
            lines.push_back("root " + descriptionword(root) + " aux=" + std::to_string(cat.dirs[0].aux));
        }
        std::string line = "dir " + descriptionword(d.name);
        if (d.aux != 0) line += " aux=" + std::to_string(d.aux);
        lines.push_back(line);
        ++dirs_on[disk()];
        dir = static_cast<uint16_t>(nextdir++);
        arc.reset();
    }

    // Disk and subdirectory lines up to those the entry is in.
    void bringup(const File& f) {
        // With one disk written, an entry on disk index 2 brings the lines of disks 1 and 2. A
        // number past the last disk stops at the last one, and one before the current disk brings
        // no line; raw() then writes disk= for the entry. Disks come before subdirectories because
        // a disk line sets `dir` back to the root.
        size_t d = f.disk & ~kArcMember;
        while (diskline.empty() || (diskline.size() <= d && diskline.size() < cat.disks.size())) diskentry();
        if ((f.disk & kArcMember) != 0) return;   // its dir is its container
        while (f.dir >= nextdir && f.dir < cat.dirs.size()) direntry();
    }

    // `commentword` says that the caller has already written the comment as a word of its own.
    // Format 1 has no category, so neither its text nor its mark is written.
    std::string fields(const File& f, bool commentword) const {
        std::string s;
        if (f.comment.text && !commentword) s += " comment=" + descriptionword(*f.comment.text);
        if (cat.format != 1 && f.category.text) s += " category=" + descriptionword(*f.category.text);
        if (f.comment.mark) s += " cmark=" + byteword(*f.comment.mark);
        if (cat.format != 1 && f.category.mark) s += " kmark=" + byteword(*f.category.mark);
        return s;
    }

    // The raw disk and dir fields where the reader would put others.
    std::string raw(const File& f, uint16_t disk_inferred, uint16_t dir_inferred) const {
        std::string s;
        if (f.disk != disk_inferred) s += " disk=" + std::to_string(f.disk);
        if (f.dir != dir_inferred) s += " dir=" + std::to_string(f.dir);
        return s;
    }

    void commentrecord(const File& f) {
        // A record of a subdirectory other than the current one is written as diskcomment, for
        // which directory 0 is inferred. With `dir` 3 and a record of directory 2, raw() adds
        // dir=2.
        bool subdir = dir != 0 && f.dir == dir;
        std::string line = subdir ? "dircomment" : "diskcomment";
        if (f.comment.text) line += " " + descriptionword(*f.comment.text);
        line += fields(f, true) + raw(f, disk(), subdir ? dir : 0);
        if (!f.ext.empty()) line += " ext=" + descriptionword(f.ext);
        if (f.size != 0) line += " size=" + std::to_string(f.size);
        if (f.date != 0) line += " date=" + datetext(f.date);
        if (f.time != 0) line += " time=" + timetext(f.time);
        lines.push_back(line);
        arc.reset();
    }

    void entry(size_t i, const File& f) {
        // An entry with the member bit but outside the open container is written as a file, and
        // its raw disk= field carries the bit: 32768 for disk index 0.
        bool member = (f.disk & kArcMember) != 0 && arc && *arc == f.dir;
        const std::vector<File>& files = cat.files;
        // Only the very next entry is looked at, since members have to follow their container
        // directly to be written as such. A nameless one would become a comment record, which
        // closes `arc`. A member is not itself made a container.
        bool container = !member && i + 1 < files.size() && (files[i + 1].disk & kArcMember) != 0 &&
                         files[i + 1].dir == i && !emptyname(files[i + 1]);
        std::string kind = member ? "member" : container ? "arc" : "file";
        bool dotted = f.ext.find('.') != std::string::npos;
        std::string name = f.name;
        // The last dot separates name and extension. X with COM gives X.COM; a name A.B without
        // extension gives "A.B.", so that B is not taken for one. An extension that holds a dot
        // itself goes into ext=, and the name ends in a dot.
        if (!f.ext.empty() && !dotted)
            name += "." + f.ext;
        else if (dotted || f.name.find('.') != std::string::npos)
            name += ".";
        std::string line = kind + " " + descriptionword(name) + " " + std::to_string(f.size) + " " + datetext(f.date);
        if (f.time != 0) line += " " + timetext(f.time);
        line += fields(f, false);
        // Within a container the inferred fields are the current disk with the member bit, and the
        // container's index as dir.
        line += member ? raw(f, disk() | kArcMember, *arc) : raw(f, disk(), dir);
        if (dotted) line += " ext=" + descriptionword(f.ext);
        lines.push_back(line);
        // Members leave the disk's file count alone and keep the container open for the next one.
        if (!member) {
            ++files_on[disk()];
            arc.reset();
        }
        // Must come after the reset above, which closes the container before this one.
        if (container) arc = static_cast<uint16_t>(i);
    }

    void counts() {
        // Compared only once everything is written, when the tallies are final. A disk whose
        // stored count is 5 but which has 4 file lines gets files=5.
        for (size_t n = 0; n < diskline.size(); ++n) {
            const Disk& d = cat.disks[n];
            std::string& line = lines[diskline[n]];
            if (d.nfiles != files_on[n]) line += " files=" + std::to_string(d.nfiles.value_or(0));
            if (d.ndirs != dirs_on[n]) line += " dirs=" + std::to_string(d.ndirs.value_or(0));
        }
    }
};

std::string header(const Catalogue& cat) {
    std::string text;
    if (cat.format == 1) text += "format 1\n";
    if (cat.signature != "MARVOLAN") text += "signature " + descriptionword(cat.signature) + "\n";
    if (cat.version) text += "version " + descriptionword(*cat.version) + "\n";
    std::string counts;
    // These three are written whenever the catalogue has them set; decode() clears those that
    // equal the number of entries.
    if (cat.nv) counts += " nv=" + std::to_string(*cat.nv);
    if (cat.ns) counts += " ns=" + std::to_string(*cat.ns);
    if (cat.nf) counts += " nf=" + std::to_string(*cat.nf);
    if (!counts.empty()) text += "counts" + counts + "\n";
    return text;
}

std::string rootline(const Dir& root) {
    return "root " + descriptionword(root.name) + (root.aux != 0 ? " aux=" + std::to_string(root.aux) : "") + "\n";
}

std::string cutline(const Cut& cut) {
    // Indexed by the value of Cut::Where, so the order here must follow that enumeration. The
    // offset kind counts from the start of the file and takes no index.
    static const char* const kinds[] = {"", "at", "disk", "dir", "file"};
    std::string line = std::string("truncate ") + kinds[static_cast<int>(cut.where)];
    if (cut.where != Cut::Where::offset) line += " " + std::to_string(cut.index);
    return line + " " + std::to_string(cut.offset) + "\n";
}

// Guards what the rest takes for granted: describe() reads dirs[0], and each file or dir line
// needs a disk line before it.
void checkdescribable(const Catalogue& cat) {
    if (cat.dirs.empty()) throw Error("no subdirectory entry, not even the root, which a description always has");
    if (cat.disks.empty() && (!cat.files.empty() || cat.dirs.size() > 1)) {
        throw Error("entries or subdirectories but no disk, which a description gives them under");
    }
}

}   // namespace

std::string descriptionword(const std::string& text) {
    if (bare(text)) return text;
    std::string q = "\"";
    for (char c : text) {
        // Unsigned, so that a byte above 7Fh prints as two hex digits: the byte 8Dh becomes \x8D
        // and not a sign-extended number.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (u >= ' ' && u <= '~') {
            q += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            q += hex;
        }
    }
    return q + "\"";
}

std::string describe(const Catalogue& cat) {
    checkdescribable(cat);
    Writer w(cat);
    const Dir& root = cat.dirs[0];
    bool roottop = root.name != "\\" || root.aux != 0;
    // Must be set before the first direntry(), which compares each name with the root's name in
    // force.
    if (roottop) w.root = root.name;
    for (size_t i = 0; i < cat.files.size(); ++i) {
        const File& f = cat.files[i];
        w.bringup(f);
        if (emptyname(f)) {
            w.commentrecord(f);
        } else {
            w.entry(i, f);
        }
    }
    while (w.diskline.size() < cat.disks.size()) w.diskentry();
    while (w.nextdir < cat.dirs.size()) w.direntry();
    // Comes after the disks and subdirectories no entry called for, since those subdirectories
    // count towards the last disk.
    w.counts();
    std::string text = header(cat);
    if (roottop) text += rootline(root);
    for (const std::string& line : w.lines) text += line + "\n";
    // direntry() may have renamed the root to let a subdirectory have its name; the last root line
    // then restores it.
    if (w.root != root.name) text += rootline(root);
    if (cat.cut.where != Cut::Where::nowhere) text += cutline(cat.cut);
    return text;
}

}   // namespace mkcat
