// ZIP, LZH, RAR (4 and 5), 7-Zip and CAB archives through libarchive, read
// from their view so that the reader can seek (a ZIP's sizes come from its
// central directory).
//
// A member's date and time stored as DOS fields (ZIP, LZH levels 0 and 1,
// RAR 4, CAB) are kept as stored, read from the archive's own headers
// (dosstamp.h); one stored as UTC (LZH level 2, a ZIP's extended time
// field, RAR 5, 7-Zip) is the library's time in local time. One pass, and
// the time zone is never changed.
#include "mkcat/indexer/archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <ctime>
#include <optional>
#include <set>

#include "mkcat/indexer/codepage.h"
#include "mkcat/indexer/dosstamp.h"
#include "mkcat/indexer/fileid.h"
#include "mkcat/indexer/hostentry.h"
#include "mkcat/indexer/library.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

namespace {

// DOS archives name their members in the disk's code page, unless a
// member says it is named in UTF-8.
std::string namesetting() { return "hdrcharset=CP" + std::to_string(codepage); }

constexpr const char* kEncrypted = "encrypted archive";

// Why an archive was not listed: a RAR 5 archive (by its signature) that
// the library cannot read is not taken for a damaged one.
std::string unread(const View& bytes, const std::string& why) {
    static constexpr char kRar5[] = "Rar!\x1a\x07\x01\x00";
    char start[sizeof kRar5 - 1];
    bool rar5 = bytes.read(0, start, sizeof start) == sizeof start && std::memcmp(start, kRar5, sizeof start) == 0;
    return (rar5 ? "RAR 5 archive not read (" : "damaged archive (") + why + ")";
}

// What the library tells of one member.
struct Listed {
    std::string path;
    bool directory = false;
    uint64_t size = 0;
    time_t mtime = 0;
    DosStamp stamp;
    std::optional<std::string> fileid;   // the bytes of the archive's FILE_ID.DIZ
};

// The DOS fields of every member of a ZIP or CAB, read once.
std::vector<DosStamp> stamptable(archive* a, const View& bytes) {
    switch (archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) {
        case ARCHIVE_FORMAT_ZIP: return zipstamps(bytes);
        case ARCHIVE_FORMAT_CAB: return cabstamps(bytes);
        default: return {};
    }
}

// A symbolic link's size is its target's length, which the library gives
// as the link and not as data.
int64_t membersize(archive_entry* entry) {
    const char* link = archive_entry_symlink(entry);
    if (archive_entry_filetype(entry) == AE_IFLNK && link != nullptr) return static_cast<int64_t>(std::strlen(link));
    return archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
}

// The stamp of a table for the member the library has just read, where the
// table has one of its size (a table of 32-bit sizes holds FFFFFFFFh for
// a larger one).
DosStamp fromtable(archive_entry* entry, const std::vector<DosStamp>& table, size_t index) {
    if (index >= table.size()) return {};
    const DosStamp& s = table[index];
    bool same = s.size == 0xffffffff || static_cast<uint64_t>(membersize(entry)) == s.size;
    return same ? s : DosStamp{};
}

// The DOS fields of the member the library has just read, where its
// format keeps them.
DosStamp stampof(archive* a, archive_entry* entry, const View& bytes, const std::vector<DosStamp>& table,
                 size_t index) {
    uint64_t header = static_cast<uint64_t>(archive_read_header_position(a));
    switch (archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) {
        case ARCHIVE_FORMAT_ZIP: return table.empty() ? ziplocalstamp(bytes, header) : fromtable(entry, table, index);
        case ARCHIVE_FORMAT_LHA: return lzhstamp(bytes, header);
        case ARCHIVE_FORMAT_RAR: return rarstamp(bytes, header);
        case ARCHIVE_FORMAT_CAB: return fromtable(entry, table, index);
        default: return {};
    }
}

Listed listed(archive_entry* entry, DosStamp stamp) {
    const char* path = archive_entry_pathname(entry);
    int64_t size = membersize(entry);
    return Listed{path != nullptr ? path : "",
                  archive_entry_filetype(entry) == AE_IFDIR,
                  static_cast<uint64_t>(size < 0 ? 0 : size),
                  archive_entry_mtime(entry),
                  stamp,
                  std::nullopt};
}

// How an archive is read: in every format, a ZIP by its central
// directory; or as a ZIP from its local headers alone, each member's size
// counted from its data, which such a ZIP's headers may not hold.
enum class Pass { whole, localheaders };

void supportformats(archive* a, Pass pass) {
    if (pass == Pass::localheaders) {
        archive_read_support_format_zip_streamable(a);
        return;
    }
    archive_read_support_format_zip_seekable(a);
    archive_read_support_format_lha(a);
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    archive_read_support_format_7zip(a);
    archive_read_support_format_cab(a);
}

// The bytes of the member being read, counted as far as they can be read;
// false when they end in damage.
bool countdata(archive* a, uint64_t& total) {
    char block[65536];
    total = 0;
    la_ssize_t n;
    while ((n = archive_read_data(a, block, sizeof block)) > 0) total += static_cast<uint64_t>(n);
    return n == 0;
}

// The members in archive order, as far as they could be read; "" or what
// kept the archive from being read to its end. An encrypted archive keeps
// none.
std::string listmembers(const View& bytes, std::vector<Listed>& members, Pass pass) {
    ViewSource source{bytes, 0, {}};
    ArchiveReader a = newreader();
    supportformats(a.get(), pass);
    archive_read_set_options(a.get(), namesetting().c_str());
    if (openview(a.get(), source) != ARCHIVE_OK) return unread(bytes, libraryfault(a.get()));
    std::vector<DosStamp> table;   // of a ZIP or CAB, whose members the library lists in its order
    archive_entry* entry;
    int status;
    while ((status = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        if (archive_entry_is_encrypted(entry)) {
            members.clear();
            return kEncrypted;
        }
        if (members.empty()) table = stamptable(a.get(), bytes);
        members.push_back(listed(entry, stampof(a.get(), entry, bytes, table, members.size())));
        if (pass == Pass::localheaders && !countdata(a.get(), members.back().size)) {
            members.pop_back();   // its size is not known
            return unread(bytes, libraryfault(a.get()));
        }
        // Read from the local headers, the data went to counting its size.
        if (pass == Pass::whole && isfileid(members.back().path)) members.back().fileid = fileidbytes(a.get());
    }
    return status == ARCHIVE_EOF ? "" : unread(bytes, libraryfault(a.get()));
}

bool startsaszip(const View& bytes) {
    char start[4];
    return bytes.read(0, start, 4) == 4 && std::memcmp(start, "PK\3\4", 4) == 0;
}

// A ZIP whose central directory was not found, from its local headers: ""
// with a warning that says so when they give members, else `fault`.
std::string fromlocalheaders(const View& bytes, std::vector<Listed>& listing, const std::string& where,
                             std::vector<std::string>& warnings, const std::string& fault) {
    std::string damage = listmembers(bytes, listing, Pass::localheaders);
    if (damage == kEncrypted) return damage;
    if (listing.empty()) return fault;
    warnings.push_back(where + ": no central directory, " + counted(listing.size(), "member", "members") +
                       " listed from the local headers" + (damage.empty() ? "" : " (then " + damage + ")"));
    return "";
}

// Lists what can be read of the archive: up to where it is damaged, with a
// warning; a ZIP without its central directory (cut before it, or written
// as a stream) from its local headers. "" when members were listed, else
// why none could be.
std::string listreadable(const View& bytes, std::vector<Listed>& listing, const std::string& where,
                         std::vector<std::string>& warnings) {
    std::string fault = listmembers(bytes, listing, Pass::whole);
    if (fault.empty() || fault == kEncrypted) return fault;
    if (listing.empty() && startsaszip(bytes)) return fromlocalheaders(bytes, listing, where, warnings, fault);
    if (listing.empty()) return fault;
    warnings.push_back(where + ": " + fault + ", the " + counted(listing.size(), "member", "members") +
                       " before the damage listed");
    return "";
}

// The base name of a member's path, after its folders.
std::string basename(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

// The member's date and time: its DOS fields as stored, or its UTC time
// in local time.
void stampmember(Entry& e, const Listed& l) {
    if (l.stamp.known) {
        e.date = l.stamp.date;
        e.time = l.stamp.time;
        return;
    }
    struct tm t;
    localtime_r(&l.mtime, &t);
    setstamp(e, t);
}

}   // namespace

bool readlibrary(const View& bytes, Entry& e, const std::string& where, std::vector<std::string>& warnings,
                 std::string& fault) {
    Utf8Names names;
    std::vector<Listed> listing;
    fault = listreadable(bytes, listing, where, warnings);
    if (!fault.empty()) return false;
    std::vector<Entry> members;
    std::set<std::string> taken;   // two members of one name are told apart as a folder's files are
    for (const Listed& l : listing) {
        Entry member;
        if (l.directory || basename(l.path).empty() ||
            hostentryname(warnings, where + ": member " + l.path, basename(l.path), false, &taken, member).empty()) {
            continue;
        }
        member.size = clamp32(l.size);
        if (l.size > member.size) warnings.push_back(where + ": member " + l.path + ": size cut to 4294967295");
        stampmember(member, l);
        members.push_back(std::move(member));
    }
    e.members = std::move(members);
    for (const Listed& l : listing) {
        if (l.fileid) e.comment = fileidcomment(warnings, where, *l.fileid);
    }
    return true;
}

}   // namespace mkcat
