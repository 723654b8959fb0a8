// DESCRIPT.ION read into the comments of a medium's files and
// subdirectories, each name found as the catalogue stores it.
#include "mkcat/indexer/descript.h"

#include <algorithm>

#include <unordered_map>

#include "mkcat/indexer/codepage.h"
#include "mkcat/indexer/comment.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

std::string descriptbytes(Medium& m, const View& file, const std::string& where) {
    if (file.size > kDescriptBytes) {
        m.warnings.push_back(where + ": only its first " + std::to_string(kDescriptBytes) + " bytes read");
    }
    // The minimum is taken in 64 bits and only then narrowed, so a huge size cannot wrap to a
    // small one where `size_t` has 32 bits.
    return viewbytes(file, 0, static_cast<size_t>(std::min<uint64_t>(file.size, kDescriptBytes)));
}

// The switch is tested here, so with comments off the file counts as any other entry.
bool isdescript(const Entry& e) { return readcomments && e.name == "DESCRIPT" && e.ext == "ION"; }

// Only stores the text; `applydescriptions` gives it out later. When the file is not text, the
// folder's `descript` stays as it was.
void takedescript(Medium& m, size_t folder, std::string_view bytes, bool host) {
    std::string_view text;
    Folder& f = m.folders[folder];
    if (!textfile(bytes, text)) {
        m.warnings.push_back(shown(inside(f.path, "DESCRIPT.ION")) + ": not a text file, no descriptions read");
        return;
    }
    f.descript = host ? hosttext(text) : fromcodepage(text);
}

namespace {

// One line: the name, quoted or up to the first blank, then the text.
bool describes(std::string_view line, Description& d) {
    // `end` is the position just after the name and its closing quote. In `"long name.txt"  two
    // words` the quote is at 14, `end` becomes 15 and the text starts at 17.
    size_t end;
    if (line.substr(0, 1) == "\"") {
        end = line.find('"', 1);
        if (end == std::string_view::npos) return false;
        d.name = line.substr(1, end - 1);
        ++end;
    } else {
        // A line without a blank gives `npos`, brought down to the line's length; it then fails
        // below for want of a text.
        end = std::min(line.find_first_of(" \t"), line.size());
        d.name = line.substr(0, end);
    }
    size_t text = line.find_first_not_of(" \t", end);
    // An empty name comes from a line that starts with a blank or from `""`. `text == end` means
    // that the text follows a closing quote with no blank between.
    if (d.name.empty() || text == std::string_view::npos || text == end) return false;
    d.text = line.substr(text);
    return true;
}

// The stored names of a folder's files and of the subdirectories in it,
// each with where its comment goes.
struct Names {
    // The pointers lead into the medium's own entries and folders, so no file or folder may be
    // added or moved while a `Names` is in use.
    std::unordered_map<std::string, std::optional<std::string>*> comments;
    std::unordered_map<std::string, std::string> shownas;   // for warnings
};

Names namesof(Medium& m, size_t folder) {
    Names n;
    Folder& f = m.folders[folder];
    for (Entry& e : f.files) {
        // `emplace` keeps the first of two entries with the same stored name, in both maps alike,
        // so the later one gets no description.
        n.comments.emplace(fullname(e), &e.comment);
        n.shownas.emplace(fullname(e), shown(entrypath(f, e)));
    }
    return n;
}

// The comment records of the subdirectories, by their paths.
Names subdirsof(Medium& m) {
    Names n;
    for (Folder& f : m.folders) {
        n.comments.emplace(f.path, &f.comment);
        n.shownas.emplace(f.path, shown(f.path));
    }
    return n;
}

// The name goes through the same rules as the stored ones before it is looked up: `long file
// name.txt` is found as `LONG FIL.TXT`. What those rules changed in it is not reported.
void describe(Medium& m, size_t folder, const Description& d, Names& files, Names& subdirs) {
    const std::string& path = m.folders[folder].path;
    std::string file = dosname(d.name, NameUse::file).text;
    std::string subdir = inside(path, dosname(d.name, NameUse::subdirectory).text);
    // Files are tried first, so a file wins over a subdirectory of the same name.
    Names* names = files.comments.count(file) != 0 ? &files : subdirs.comments.count(subdir) != 0 ? &subdirs : nullptr;
    if (names == nullptr) {
        m.warnings.push_back(shown(inside(path, "DESCRIPT.ION")) + ": " + shown(file) +
                             " is not in the folder, its description left out");
        return;
    }
    // The key was found in the map above, so the lookups by `[]` below cannot insert a null
    // pointer.
    const std::string& key = names == &files ? file : subdir;
    *names->comments[key] = commenttext(m.warnings, names->shownas[key], d.text);
}

}   // namespace

std::vector<Description> descriptions(std::string_view text) {
    std::vector<Description> found;
    for (size_t at = 0; at < text.size();) {
        // A last line without a line feed ends at the end of the text; `at` then passes the size
        // and the loop stops.
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Description d;
        if (describes(line, d)) found.push_back(std::move(d));
        at = end + 1;
    }
    return found;
}

void applydescriptions(Medium& m) {
    // Built once for the whole medium, as subdirectories are looked up by full path. Files are
    // looked up by name alone and need a new table for each folder.
    Names subdirs = subdirsof(m);
    for (size_t folder = 0; folder < m.folders.size(); ++folder) {
        if (!m.folders[folder].descript) continue;
        std::string text = std::move(*m.folders[folder].descript);
        // Moving the string out leaves the optional set, so it is reset to mark the folder as
        // done.
        m.folders[folder].descript.reset();
        Names files = namesof(m, folder);
        for (const Description& d : descriptions(text)) describe(m, folder, d, files, subdirs);
    }
}

}   // namespace mkcat
