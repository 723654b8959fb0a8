// mkcat: reading a description into a catalogue.
#include <map>
#include <sstream>

#include "mkcat.h"
#include "mkcat_tokens.h"

namespace mkcat {

namespace {

// Shares the disk field with the disk index, which keeps the lower 15 bits: a member on disk 2 is
// stored as 0x8002.
constexpr uint16_t kArcMember = 0x8000;

// The description read so far and where new entries go.
struct State {
    Catalogue cat;
    // diskline adds one element to each for every disk, so they share the index of cat.disks;
    // parse reads them once all lines are in.
    std::vector<uint16_t> files_on_disk, dirs_on_disk;   // counted per disk
    // An index into cat.dirs, where entry 0 is the root; a disk line sets it back to 0.
    uint16_t dir = 0;                  // subdirectory of the next files
    // An index into cat.files. A disk, dir, file or comment line clears it, so members must follow
    // their arc line without one of those between.
    std::optional<uint16_t> arc;       // the .ARC file of the next members
};

// The key=value words of a line, each to be used once.
struct Options {
    std::map<std::string, std::string> values;

    // Words without a key are left to positional. A repeated key is refused, so neither of its
    // values silently wins.
    explicit Options(const std::vector<Word>& words) {
        for (const Word& w : words) {
            if (!w.key.empty() && !values.emplace(w.key, w.value).second) {
                throw Error("key given twice: " + w.key);
            }
        }
    }
    std::optional<std::string> take(const std::string& key) {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        std::string v = it->second;
        values.erase(it);
        return v;
    }
    // Call it after the last take: since take removes what it returns, whatever remains is a key
    // this kind of line does not have.
    void done() const {
        if (!values.empty()) throw Error("unknown key: " + values.begin()->first);
    }
};

// Starts at 1 because word 0 is the kind of line. Keyed words may stand between the values without
// shifting them.
std::vector<std::string> positional(const std::vector<Word>& words) {
    std::vector<std::string> out;
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i].key.empty()) out.push_back(words[i].value);
    }
    return out;
}

// The result refers into args, so the vector must outlive it.
const std::string& arg(const std::vector<std::string>& args, size_t i, const char* what) {
    if (i >= args.size()) throw Error(std::string("missing ") + what);
    return args[i];
}

uint16_t current_disk(const State& s) {
    // Without this check size() - 1 would wrap round to 0xFFFF for an empty catalogue.
    if (s.cat.disks.empty()) throw Error("no disk line before this entry");
    return static_cast<uint16_t>(s.cat.disks.size() - 1);
}

// Run this after the defaults are set: disk= and dir= replace the whole 16-bit field, member flag
// included.
void take_fields(Options& opt, File& f) {
    f.comment.text = opt.take("comment");
    f.category.text = opt.take("category");
    if (auto m = opt.take("cmark")) f.comment.mark = byte(*m);
    if (auto m = opt.take("kmark")) f.category.mark = byte(*m);
    if (auto v = opt.take("disk")) f.disk = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = opt.take("dir")) f.dir = static_cast<uint16_t>(number(*v, 0xffff));
}

// file, arc and member lines: NAME[.EXT] SIZE DATE [TIME] and options.
File entry(State& s, const std::vector<Word>& words, bool member) {
    std::vector<std::string> args = positional(words);
    const std::string& full = arg(args, 0, "file name");
    File f;
    // Splits at the last dot: A.B.C gives the name A.B and the extension C. Without a dot, substr
    // takes the whole word as the name.
    size_t dot = full.rfind('.');
    f.name = full.substr(0, dot);
    if (dot != std::string::npos) f.ext = full.substr(dot + 1);
    f.size = number(arg(args, 1, "size"), 0xffffffff);
    f.date = packeddate(arg(args, 2, "date"));
    if (args.size() > 3) f.time = packedtime(args[3]);
    if (args.size() > 4) throw Error("too many values");
    f.disk = current_disk(s);
    f.dir = s.dir;
    // A member's dir field holds the index of its archive's file record instead of a subdirectory.
    // With the archive at files[2] on disk 0, the member gets disk 0x8000 and dir 2. Members are
    // not added to the disk's file count.
    if (member) {
        if (!s.arc) throw Error("member without an arc line before it");
        f.disk |= kArcMember;
        f.dir = *s.arc;
    } else {
        ++s.files_on_disk[f.disk];
    }
    // The options come after the count above, because disk= may be any 16-bit number and need not
    // be a valid index into files_on_disk.
    Options opt(words);
    take_fields(opt, f);
    opt.done();
    return f;
}

// diskcomment and dircomment lines: [TEXT] and options.
File commentrecord(State& s, const std::vector<Word>& words, bool subdir) {
    // The record goes among the files with its name left unset, but is not counted in
    // files_on_disk. Its text may be a plain word or comment=, not both.
    std::vector<std::string> args = positional(words);
    if (args.size() > 1) throw Error("too many values");
    File f;
    f.disk = current_disk(s);
    f.date = 0;
    f.dir = subdir ? s.dir : 0;
    Options opt(words);
    take_fields(opt, f);
    if (!args.empty()) {
        if (f.comment.text) throw Error("comment given twice");
        f.comment.text = args[0];
    }
    opt.done();
    return f;
}

void diskline(State& s, const std::vector<Word>& words) {
    std::vector<std::string> args = positional(words);
    Disk d;
    d.volume = arg(args, 0, "volume name");
    Options opt(words);
    if (auto v = opt.take("total")) d.total = number(*v, 0xffffffff);
    if (auto v = opt.take("free")) d.free = number(*v, 0xffffffff);
    if (auto v = opt.take("date")) d.indexed = packeddate(*v);
    if (auto v = opt.take("boot")) d.boot = byte(*v);
    if (auto v = opt.take("files")) d.nfiles = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = opt.take("dirs")) d.ndirs = static_cast<uint16_t>(number(*v, 0xffff));
    opt.done();
    // The three vectors must grow together, as one disk index serves them all. The new disk starts
    // in the root with no archive open.
    s.cat.disks.push_back(d);
    s.files_on_disk.push_back(0);
    s.dirs_on_disk.push_back(0);
    s.dir = 0;
    s.arc.reset();
}

Dir dirline(const std::vector<Word>& words) {
    std::vector<std::string> args = positional(words);
    Dir d;
    d.name = arg(args, 0, "subdirectory name");
    Options opt(words);
    if (auto v = opt.take("aux")) d.aux = static_cast<uint16_t>(number(*v, 0xffff));
    opt.done();
    return d;
}

void countsline(State& s, const std::vector<Word>& words) {
    Options opt(words);
    if (auto v = opt.take("nv")) s.cat.nv = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = opt.take("ns")) s.cat.ns = static_cast<uint16_t>(number(*v, 0xffff));
    if (auto v = opt.take("nf")) s.cat.nf = static_cast<uint16_t>(number(*v, 0xffff));
    opt.done();
}

void truncateline(State& s, const std::vector<Word>& words) {
    std::vector<std::string> args = positional(words);
    const std::string& where = arg(args, 0, "section");
    // The catalogue has a single cut, so a later truncate line overwrites an earlier one.
    // "truncate file 1 3" ends the output 3 bytes into the second file entry; without the last
    // number the offset is 0.
    Cut& c = s.cat.cut;
    if (where == "at") {
        c.where = Cut::Where::offset;
        c.offset = number(arg(args, 1, "length"), 0xffffffff);
        return;
    }
    static const std::map<std::string, Cut::Where> sections = {
        {"disk", Cut::Where::disk}, {"dir", Cut::Where::dir}, {"file", Cut::Where::file}};
    auto it = sections.find(where);
    if (it == sections.end()) throw Error("truncate at, disk, dir or file expected");
    c.where = it->second;
    c.index = number(arg(args, 1, "entry index"), 0xffff);
    c.offset = args.size() > 2 ? number(args[2], 0xffffffff) : 0;
}

// Needs at least one word, the first without a key; parse checks both before calling.
void line(State& s, const std::vector<Word>& words) {
    const std::string& d = words[0].value;
    std::vector<std::string> args = positional(words);
    if (d == "format") {
        // number refuses anything above 2, so only 0 is left for the next line to catch.
        s.cat.format = static_cast<int>(number(arg(args, 0, "format"), 2));
        if (s.cat.format < 1) throw Error("format 1 or 2 expected");
    } else if (d == "signature") {
        s.cat.signature = arg(args, 0, "signature");
    } else if (d == "version") {
        s.cat.version = arg(args, 0, "version");
    } else if (d == "counts") {
        countsline(s, words);
    } else if (d == "root") {
        // Replaces entry 0 in place, so directory indexes already handed out stay valid. Later dir
        // lines are compared with this new name.
        s.cat.dirs[0] = dirline(words);
    } else if (d == "disk") {
        diskline(s, words);
    } else if (d == "dir") {
        // Asked for first so that a dir line before any disk line is refused before anything is
        // added.
        uint16_t disk = current_disk(s);
        Dir dir = dirline(words);
        s.arc.reset();
        if (dir.name == s.cat.dirs[0].name) {   // back to the root
            s.dir = 0;
            return;
        }
        s.cat.dirs.push_back(dir);
        s.dir = static_cast<uint16_t>(s.cat.dirs.size() - 1);
        ++s.dirs_on_disk[disk];
    } else if (d == "file" || d == "arc" || d == "member") {
        File f = entry(s, words, d == "member");
        if (d != "member") s.arc.reset();
        // The size before the push below is the index this record is about to get. entry has
        // already run, so a member line has seen the earlier archive.
        if (d == "arc") s.arc = static_cast<uint16_t>(s.cat.files.size());
        s.cat.files.push_back(f);
    } else if (d == "diskcomment" || d == "dircomment") {
        s.cat.files.push_back(commentrecord(s, words, d == "dircomment"));
        s.arc.reset();
    } else if (d == "truncate") {
        truncateline(s, words);
    } else {
        throw Error("unknown line: " + d);
    }
}

}  // namespace

Catalogue parse(const std::string& text) {
    State s;
    std::istringstream in(text);
    std::string l;
    for (int number = 1; std::getline(in, l); ++number) {
        try {
            std::vector<Word> words = splitline(l);
            // Blank and comment-only lines yield no words; the loop header still counts them,
            // which keeps the line numbers in messages right.
            if (words.empty()) continue;
            if (!words[0].key.empty()) throw Error("a line starts with its kind");
            line(s, words);
        } catch (const Error& e) {
            throw Error("line " + std::to_string(number) + ": " + e.what());
        }
    }
    // Waits until all lines are read, since only then are the counts final. A nonzero files= or
    // dirs= on the disk line is kept, even where it disagrees with the entries.
    for (size_t i = 0; i < s.cat.disks.size(); ++i) {
        Disk& d = s.cat.disks[i];
        if (!d.nfiles) d.nfiles = s.files_on_disk[i];
        if (!d.ndirs) d.ndirs = s.dirs_on_disk[i];
    }
    return s.cat;
}

}  // namespace mkcat
