// mkcat: reading a description into a catalogue.
#include <algorithm>
#include <map>
#include <sstream>

#include "mkcat/language/description.h"
#include "mkcat/language/limits.h"
#include "mkcat/language/tokens.h"

namespace mkcat {

namespace {

// Top bit of a file entry's disk field. When it is set, the entry's dir field holds the index of
// the archive's file entry instead of a subdirectory.
constexpr uint16_t kArcMember = 0x8000;

// The description read so far and where new entries go.
struct State {
    Catalogue cat;
    std::vector<uint16_t> files_on_disk, dirs_on_disk;   // counted per disk
    uint16_t dir = 0;                                    // subdirectory of the next files
    std::optional<uint16_t> arc;                         // the .ARC file of the next members
    int line = 0;                                        // the line being read
    // Kept because version and format are compared after the whole text is read, when line no
    // longer points at either; 0 means no such line was seen.
    int version_line = 0, format_line = 0;
};

// Entries belong to the latest disk line. The index fits 16 bits because diskline() stops at 65534
// disks.
uint16_t current_disk(const State& s) {
    if (s.cat.disks.empty()) throw Error("no disk line before this entry");
    return static_cast<uint16_t>(s.cat.disks.size() - 1);
}

// The disk of a new file entry, which names it in 15 bits.
uint16_t entry_disk(const State& s) {
    uint16_t disk = current_disk(s);
    checkentrydisk(disk);
    return disk;
}

// Options replace what the caller has already put in f, so defaults must be set before this call.
// Values for disk and dir are taken as raw 16-bit numbers, which lets a description ask for an
// entry that points nowhere.
void take_fields(Args& a, File& f) {
    f.comment.text = option(a, "comment");
    f.category.text = option(a, "category");
    if (auto m = option(a, "cmark")) f.comment.mark = byte(*m);
    if (auto m = option(a, "kmark")) f.category.mark = byte(*m);
    if (auto v = option(a, "disk")) f.disk = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = option(a, "dir")) f.dir = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = option(a, "ext")) f.ext = *v;
}

// The comment and category of an entry, once all of it is known.
void checkfields(const File& f) {
    if (f.comment.text) checktext(*f.comment.text, "comment", kMaxText);
    if (f.category.text) checktext(*f.category.text, "category", kMaxText);
}

// file, arc and member lines: NAME[.EXT] SIZE DATE [TIME] and options.
File entry(State& s, Args& a, bool member) {
    const std::string& full = value(a, "file name");
    File f;
    // The last dot splits the name: A.B.C gives A.B and C. Without a dot, substr(0, npos) takes
    // the whole word and ext stays empty; .COM leaves an empty name, which is refused below.
    size_t dot = full.rfind('.');
    f.name = full.substr(0, dot);
    if (dot != std::string::npos) f.ext = full.substr(dot + 1);
    if (f.name.empty()) throw Error("empty file name (the entry would read as a comment record)");
    f.size = number(value(a, "size"), 0xffffffff);
    f.date = packeddate(value(a, "date"));
    if (auto t = optvalue(a)) f.time = packedtime(*t);
    f.disk = entry_disk(s);
    f.dir = s.dir;
    if (member) {
        if (!s.arc) throw Error("member without an arc line before it");
        f.disk |= kArcMember;
        // Replaces the subdirectory set above: a member is found through its archive.
        f.dir = *s.arc;
    } else {
        // Counted before take_fields(), because a disk option can put any 16-bit value in f.disk,
        // which would then be no index into this vector. Members are left out of the disk's count.
        ++s.files_on_disk[f.disk];
    }
    take_fields(a, f);
    // Comes after every option and value has been taken, as whatever is left over is then a fault.
    finish(a);
    checkfields(f);
    return f;
}

// diskcomment and dircomment lines: [TEXT] and options.
File commentrecord(State& s, Args& a, bool subdir) {
    // The name stays empty, which is what makes the entry read as a comment record. It is not
    // added to the disk's file count.
    File f;
    f.disk = entry_disk(s);
    // Overrides the default of 0021h (1980-01-01), so that a comment record has a zero date unless
    // one is given.
    f.date = 0;
    f.dir = subdir ? s.dir : 0;
    take_fields(a, f);
    if (auto v = option(a, "size")) f.size = number(*v, 0xffffffff);
    if (auto v = option(a, "date")) f.date = packeddate(*v);
    if (auto v = option(a, "time")) f.time = packedtime(*v);
    // The text may stand as a bare value or as the comment option, but not as both.
    if (auto text = optvalue(a)) {
        if (f.comment.text) throw Error("comment given twice");
        f.comment.text = text;
    }
    finish(a);
    checkfields(f);
    return f;
}

void diskline(State& s, Args& a) {
    checkcount(s.cat.disks.size(), "disks");
    Disk d;
    d.volume = value(a, "volume name");
    if (d.volume.size() > 11) throw Error("volume longer than 11 characters: " + d.volume);
    // The program reads the volume as a line of at most 11 bytes: a line
    // feed may only end it (a short volume, written unpadded).
    size_t linefeed = d.volume.find('\n');
    // "LF\n" passes, since its line feed is the last character; "AB\nCD" does not.
    if (linefeed != std::string::npos && linefeed + 1 != d.volume.size()) throw Error("volume holds a line feed");
    if (auto v = option(a, "total")) d.total = number(*v, 0xffffffff);
    if (auto v = option(a, "free")) d.free = number(*v, 0xffffffff);
    if (auto v = option(a, "date")) d.indexed = packeddate(*v);
    if (auto v = option(a, "boot")) d.boot = byte(*v);
    // Left unset when not given, so that parse() can fill in the counted number at the end.
    if (auto v = option(a, "files")) d.nfiles = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = option(a, "dirs")) d.ndirs = static_cast<uint16_t>(number(*v, 0xffff));
    finish(a);
    s.cat.disks.push_back(d);
    s.files_on_disk.push_back(0);
    s.dirs_on_disk.push_back(0);
    s.dir = 0;
    s.arc.reset();
}

// Shared by root and dir lines. It calls finish() itself, so its callers must not take further
// words from a.
Dir dirline(Args& a) {
    Dir d;
    d.name = value(a, "subdirectory name");
    checktext(d.name, "subdirectory name", kMaxText);
    if (auto v = option(a, "aux")) d.aux = static_cast<uint16_t>(number(*v, 0xffff));
    finish(a);
    return d;
}

void subdirline(State& s, Args& a) {
    uint16_t disk = current_disk(s);
    Dir dir = dirline(a);
    s.arc.reset();
    // Compares with entry 0, whose name a root line may have changed. Returning to the root adds
    // no table entry and no count, and any aux value on the line is dropped. Other names are not
    // looked up: a repeated name makes a second entry.
    if (dir.name == s.cat.dirs[0].name) {   // back to the root
        s.dir = 0;
        return;
    }
    // Checked after the root case, so that a full table still allows going back to the root. The
    // size includes the root entry.
    checkcount(s.cat.dirs.size(), "subdirectories");
    s.cat.dirs.push_back(dir);
    s.dir = static_cast<uint16_t>(s.cat.dirs.size() - 1);
    ++s.dirs_on_disk[disk];
}

void countsline(State& s, Args& a) {
    if (auto v = option(a, "nv")) s.cat.nv = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = option(a, "ns")) s.cat.ns = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = option(a, "nf")) s.cat.nf = static_cast<uint16_t>(number(*v, 0xffff));
    finish(a);
}

void truncateline(State& s, Args& a) {
    Cut& c = s.cat.cut;
    // Lines count from 1, so a nonzero line doubles as the sign that a truncate was already read.
    if (c.line != 0) throw Error("truncate given twice");
    c.line = s.line;
    const std::string& where = value(a, "section");
    static const std::map<std::string, Cut::Where> sections = {
        {"disk", Cut::Where::disk}, {"dir", Cut::Where::dir}, {"file", Cut::Where::file}};
    auto it = sections.find(where);
    if (where == "at") {
        c.where = Cut::Where::offset;
        c.offset = number(value(a, "length"), 0xffffffff);
    } else if (it != sections.end()) {
        c.where = it->second;
        c.index = number(value(a, "entry index"), 0xffff);
        auto n = optvalue(a);
        // Without a byte count the cut falls right at the start of the entry. "truncate file 1 3"
        // gives index 1 and offset 3; whether that entry exists is left to write(), as later lines
        // may still add it.
        c.offset = n ? number(*n, 0xffffffff) : 0;
    } else {
        throw Error("truncate at, disk, dir or file expected");
    }
    finish(a);
}

void headerline(State& s, const std::string& kind, Args& a) {
    if (kind == "format") {
        // number() is given 2 as its upper bound, so the next check has just 0 left to refuse.
        s.cat.format = static_cast<int>(number(value(a, "format"), 2));
        if (s.cat.format < 1) throw Error("format 1 or 2 expected");
        s.format_line = s.line;
    } else if (kind == "signature") {
        s.cat.signature = value(a, "signature");
        checktext(s.cat.signature, "signature", kMaxSignature);
    } else if (kind == "version") {
        s.cat.version = value(a, "version");
        checktext(*s.cat.version, "version", kMaxVersion);
        s.version_line = s.line;
    } else if (kind == "root") {
        // Replaces entry 0 in place, so that indexes of other subdirectories stay as they are. Dir
        // lines read earlier were compared with the old name.
        s.cat.dirs[0] = dirline(a);
        return;
    } else {
        countsline(s, a);
        return;
    }
    finish(a);
}

void entryline(State& s, const std::string& kind, Args& a) {
    checkcount(s.cat.files.size(), "files");
    if (kind == "diskcomment" || kind == "dircomment") {
        s.cat.files.push_back(commentrecord(s, a, kind == "dircomment"));
        s.arc.reset();
        return;
    }
    // Runs before the archive is cleared or replaced, because a member takes its archive's index
    // from s.arc.
    File f = entry(s, a, kind == "member");
    if (kind != "member") s.arc.reset();
    // The size before push_back() is the index the archive is about to get: after a disk comment
    // and one file it is 2. Members that follow store that number.
    if (kind == "arc") s.arc = static_cast<uint16_t>(s.cat.files.size());
    s.cat.files.push_back(f);
}

// Expects at least one word, which parse() makes sure of by skipping blank lines.
void line(State& s, const std::vector<Word>& words) {
    const std::string& kind = words[0].value;
    Args a = arguments(words);
    if (kind == "format" || kind == "signature" || kind == "version" || kind == "root" || kind == "counts") {
        headerline(s, kind, a);
    } else if (kind == "disk") {
        diskline(s, a);
    } else if (kind == "dir") {
        subdirline(s, a);
    } else if (kind == "file" || kind == "arc" || kind == "member" || kind == "diskcomment" || kind == "dircomment") {
        entryline(s, kind, a);
    } else if (kind == "truncate") {
        truncateline(s, a);
    } else {
        throw Error("unknown line: " + kind);
    }
}

// The first character of the version tells the loader the format.
void checkversion(const State& s) {
    if (!s.cat.version) return;
    // An empty version has a NUL as its first character here and so counts as format 2.
    int reads_as = (*s.cat.version)[0] == '1' ? 1 : 2;
    if (reads_as == s.cat.format) return;
    // Names the later of the two lines, the one that brought the conflict. The line number is
    // added here because this check runs outside the loop in parse() that adds it to other
    // messages.
    throw Error("line " + std::to_string(std::max(s.version_line, s.format_line)) + ": version " + *s.cat.version +
                " reads as format " + std::to_string(reads_as) + ", not format " + std::to_string(s.cat.format));
}

}   // namespace

Catalogue parse(const std::string& text) {
    State s;
    std::istringstream in(text);
    std::string l;
    for (s.line = 1; std::getline(in, l); ++s.line) {
        try {
            std::vector<Word> words = splitline(l);
            // continue still advances s.line, so blank and comment lines are counted in messages.
            if (words.empty()) continue;
            if (!words[0].key.empty()) throw Error("a line starts with its kind");
            line(s, words);
        } catch (const Error& e) {
            throw Error("line " + std::to_string(s.line) + ": " + e.what());
        }
    }
    // Waits for the end of the text because version and format lines may come in either order.
    checkversion(s);
    for (size_t i = 0; i < s.cat.disks.size(); ++i) {
        Disk& d = s.cat.disks[i];
        // A count given on the disk line is kept, even when it differs from the entries read.
        if (!d.nfiles) d.nfiles = s.files_on_disk[i];
        if (!d.ndirs) d.ndirs = s.dirs_on_disk[i];
    }
    return s.cat;
}

}   // namespace mkcat
