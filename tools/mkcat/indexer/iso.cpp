// mkcat index of a CD image through libarchive (ISO 9660, with Rock Ridge
// or Joliet names when the image has them): the volume identifier as the
// label, the image's size as the total with nothing free, every folder
// and file with its host name in DOS form, the members of its archives.
//
// The library lists the entries in the order their data stand on the CD,
// so the tree is gathered first and then named in sorted order, as the
// folders of a host are. It does not report the volume identifier, which
// is read from the volume descriptors.
#include "mkcat/indexer/iso.h"

#include <archive.h>
#include <archive_entry.h>

#include <map>
#include <memory>
#include <set>

#include "dos/utf8.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/hostentry.h"
#include "mkcat/indexer/library.h"
#include "mkcat/indexer/medium.h"
#include "mkcat/indexer/members.h"
#include "mkcat/indexer/rockridge.h"
#include "mkcat/indexer/view.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr size_t kSector = 2048;
constexpr size_t kFirstDescriptor = 16;
constexpr size_t kIdAt = 40, kIdBytes = 32, kEscapesAt = 88;
constexpr uint8_t kPrimary = 1, kSupplementary = 2, kTerminator = 255;

bool high_surrogate(char32_t unit) { return unit >= 0xd800 && unit < 0xdc00; }
bool low_surrogate(char32_t unit) { return unit >= 0xdc00 && unit < 0xe000; }

// The UTF-16 (big-endian) volume identifier of a Joliet descriptor as
// UTF-8: a surrogate pair is one character, a lone surrogate is written
// as the replacement character.
std::string fromutf16(std::string_view id) {
    auto unit = [&](size_t i) { return char32_t{static_cast<uint8_t>(id[i])} << 8 | static_cast<uint8_t>(id[i + 1]); };
    std::string out;
    for (size_t i = 0; i + 1 < id.size(); i += 2) {
        char32_t c = unit(i);
        if (high_surrogate(c) && i + 3 < id.size() && low_surrogate(unit(i + 2))) {
            c = 0x10000 + ((c - 0xd800) << 10) + (unit(i + 2) - 0xdc00);
            i += 2;
        }
        utf8_append(out, c);
    }
    return out;
}

bool joliet(std::string_view d) {
    std::string_view escapes = d.substr(kEscapesAt, 3);
    return escapes == "%/@" || escapes == "%/C" || escapes == "%/E";
}

// The volume identifier, without the blanks (or NULs) that pad it: the
// Joliet descriptor's when there is one, else the primary's.
std::string volumeid(const View& cd) {
    std::string primary, supplementary;
    std::string d(kSector, '\0');
    for (uint64_t at = kFirstDescriptor * kSector;
         cd.read(at, d.data(), kSector) == kSector && d.compare(1, 5, "CD001") == 0; at += kSector) {
        uint8_t type = static_cast<uint8_t>(d[0]);
        if (type == kTerminator) break;
        if (type == kPrimary) primary = d.substr(kIdAt, kIdBytes);
        if (type == kSupplementary && joliet(d)) supplementary = fromutf16(d.substr(kIdAt, kIdBytes));
    }
    std::string id = supplementary.empty() ? primary : supplementary;
    size_t end = id.find_last_not_of(std::string(" \0", 2));
    return id.substr(0, end == std::string::npos ? 0 : end + 1);
}

// The CD's tree by host names, each folder's entries in sorted order.
struct Node {
    struct Child {
        std::unique_ptr<Node> folder;   // none for a file
        Entry file;
    };
    std::map<std::string, Child> children;
};

Node& subfolder(Node& parent, const std::string& name) {
    Node::Child& child = parent.children[name];
    if (!child.folder) child.folder = std::make_unique<Node>();
    return *child.folder;
}

std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// The bytes of the file being read, for its archive members: the range
// of the CD that its data fills, from where the library starts to read
// it, once its first block is seen to be there. "" or what keeps it from
// being read.
std::string entryview(archive* a, const View& cd, uint64_t size, View& bytes) {
    uint64_t start = static_cast<uint64_t>(archive_filter_bytes(a, -1));
    const void* block;
    size_t length = 0;
    la_int64_t offset = 0;
    int status = archive_read_data_block(a, &block, &length, &offset);
    if (status == ARCHIVE_EOF) length = 0;
    if (status != ARCHIVE_OK && status != ARCHIVE_EOF) return libraryfault(a);
    bytes = rangeview(cd, start, size);
    std::string_view first(static_cast<const char*>(block), length);
    if (offset != 0 || bytes.size != size || length > size || viewbytes(bytes, 0, length) != first) {
        return "its data is not stored in one piece";
    }
    return "";
}

// A file of the CD with its size, time and members.
Entry cdfile(Medium& m, archive* a, const View& cd, archive_entry* entry, const std::string& name,
             const std::string& where) {
    Entry e;
    uint64_t size = static_cast<uint64_t>(std::max<la_int64_t>(archive_entry_size(entry), 0));
    e.size = clamp32(size);
    if (size > e.size) m.warnings.push_back(where + ": size cut to 4294967295");
    time_t mtime = archive_entry_mtime(entry);
    struct tm t;
    localtime_r(&mtime, &t);
    setstamp(e, t);
    // Named here for its extension, named again with its folder's others.
    if (!splitname(dosname(name, NameUse::file).text, e) || !isarchive(e)) return e;
    View bytes;
    std::string fault = entryview(a, cd, size, bytes);
    if (fault.empty()) addmembers(m, e, bytes, where);
    if (!fault.empty()) m.warnings.push_back(where + ": cannot be read (" + fault + "), listed as a plain file");
    return e;
}

// A hard link to a file read before it: that file's size, date and time,
// and its members where this name is an archive's too (the library gives
// the link without data).
Entry linkedfile(const Entry& target, const std::string& name) {
    Entry e = target;
    if (!splitname(dosname(name, NameUse::file).text, e) || !isarchive(e)) e.members.clear();
    return e;
}

// Every entry of the CD into `root`.
void gather(Medium& m, archive* a, const View& cd, Node& root) {
    std::map<std::string, const Entry*> files;   // by the library's path, for hard links to them
    archive_entry* entry;
    int status;
    while ((status = archive_read_next_header(a, &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        std::string where = archive_entry_pathname(entry) != nullptr ? archive_entry_pathname(entry) : "";
        std::vector<std::string> parts = components(where);
        if (parts.empty()) continue;
        where = "/" + where;
        Node* at = &root;
        for (size_t i = 0; i + 1 < parts.size(); ++i) at = &subfolder(*at, parts[i]);
        auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) {
            subfolder(*at, parts.back());
        } else if (type == AE_IFREG) {
            const char* link = archive_entry_hardlink(entry);
            auto target = files.find(link != nullptr ? link : "");
            Entry& file = at->children[parts.back()].file;
            file = target != files.end() ? linkedfile(*target->second, parts.back())
                                         : cdfile(m, a, cd, entry, parts.back(), where);
            files[archive_entry_pathname(entry)] = &file;
        } else {
            m.warnings.push_back(where + ": not a file or directory, left out");
        }
    }
    if (status != ARCHIVE_EOF) throw Error("damaged CD image: " + libraryfault(a));
}

// The folder `node` at `path` into the medium, then its subdirectories,
// each before the ones inside it.
void takefolder(Medium& m, Node& node, const std::string& path, const std::string& host) {
    size_t folder = m.folders.size();
    m.folders.push_back(Folder{path, {}});
    std::set<std::string> taken;
    struct Subdir {
        Node* node;
        std::string dos, where;
    };
    std::vector<Subdir> subdirs;
    for (auto& [name, child] : node.children) {
        std::string where = host + "/" + name;
        std::string dos = hostentryname(m.warnings, where, name, child.folder != nullptr, &taken, child.file);
        if (dos.empty()) continue;
        if (!child.folder) {
            m.folders[folder].files.push_back(std::move(child.file));
        } else if (inside(path, dos).size() > kPathLimit) {
            m.warnings.push_back(where + ": path longer than 254 characters, left out");
        } else {
            subdirs.push_back(Subdir{child.folder.get(), dos, where});
        }
    }
    for (const Subdir& sub : subdirs) takefolder(m, *sub.node, inside(path, sub.dos), sub.where);
}

}   // namespace

Medium readiso(const View& cd) {
    Medium m;
    settotals(m, cd.size, 0);
    checkcontinuations(cd);
    Utf8Names names;
    ViewSource source{cd, 0, {}};
    ArchiveReader a = newreader();
    archive_read_support_format_iso9660(a.get());
    if (openview(a.get(), source) != ARCHIVE_OK) throw Error("not a CD image: " + libraryfault(a.get()));
    Node root;
    gather(m, a.get(), cd, root);
    m.volume = hostlabel(m.warnings, volumeid(cd));
    takefolder(m, root, "\\", "");
    return m;
}

}   // namespace mkcat
