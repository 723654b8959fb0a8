// ZIP, LZH and RAR archives through libarchive, read from their view so
// that the reader can seek (a ZIP's sizes come from its central directory).
//
// A member's date and time stored as DOS fields (ZIP, LZH levels 0 and 1,
// RAR) are kept as stored; one stored as UTC (LZH level 2, a ZIP's
// extended time field) is converted to local time. The library turns
// either into a time_t and does not say which it had: DOS fields go
// through the time zone in force, UTC does not. So the archive is listed
// twice, in two zones an hour apart without summer time: a time that
// moves with the zone was DOS fields, read back exactly in UTC.
#include "mkcat/indexer/archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <stdlib.h>

#include <ctime>
#include <optional>

#include "mkcat/indexer/hostentry.h"
#include "mkcat/indexer/library.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

namespace {

constexpr const char* kUtc = "UTC0";
constexpr const char* kHourEast = "UTC-1";

// DOS archives name their members in the PC character set, unless a
// member says it is named in UTF-8.
constexpr const char* kNames = "hdrcharset=CP437";

// The time zone in force while one is in scope.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* tz = getenv("TZ")) before_ = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (before_) {
            setenv("TZ", before_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> before_;
};

// What the library tells of one member.
struct Listed {
    std::string path;
    bool directory = false;
    uint64_t size = 0;
    time_t mtime = 0;
};

Listed listed(archive_entry* entry) {
    const char* path = archive_entry_pathname(entry);
    int64_t size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
    return Listed{path != nullptr ? path : "", archive_entry_filetype(entry) == AE_IFDIR,
                  static_cast<uint64_t>(size < 0 ? 0 : size), archive_entry_mtime(entry)};
}

// The members in archive order in the time zone in force; "" or what
// keeps the archive from being listed.
std::string listmembers(const View& bytes, std::vector<Listed>& members) {
    ViewSource source{bytes, 0, {}};
    ArchiveReader a = newreader();
    archive_read_support_format_zip_seekable(a.get());
    archive_read_support_format_lha(a.get());
    archive_read_support_format_rar(a.get());
    archive_read_set_options(a.get(), kNames);
    if (openview(a.get(), source) != ARCHIVE_OK) {
        return "damaged archive (" + libraryfault(a.get()) + ")";
    }
    archive_entry* entry;
    int status;
    while ((status = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        if (archive_entry_is_encrypted(entry)) return "encrypted archive";
        members.push_back(listed(entry));
    }
    return status == ARCHIVE_EOF ? "" : "damaged archive (" + libraryfault(a.get()) + ")";
}

// The base name of a member's path, after its folders.
std::string basename(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

// The member's date and time: DOS fields read back in UTC, or a UTC time
// in local time.
void stampmember(Entry& e, time_t utc, bool dosfields) {
    struct tm t;
    if (dosfields) {
        gmtime_r(&utc, &t);
    } else {
        localtime_r(&utc, &t);
    }
    setstamp(e, t);
}

}   // namespace

bool readlibrary(const View& bytes, Entry& e, const std::string& where, std::vector<std::string>& warnings,
                 std::string& fault) {
    Utf8Names names;
    std::vector<Listed> utc, east;
    {
        TimeZone zone(kUtc);
        fault = listmembers(bytes, utc);
    }
    if (fault.empty()) {
        TimeZone zone(kHourEast);
        fault = listmembers(bytes, east);
    }
    if (!fault.empty()) return false;
    std::vector<Entry> members;
    for (size_t i = 0; i < utc.size(); ++i) {
        const Listed& l = utc[i];
        Entry member;
        if (l.directory || basename(l.path).empty() ||
            hostentryname(warnings, where + ": member " + l.path, basename(l.path), false, nullptr, member).empty()) {
            continue;
        }
        member.size = clamp32(l.size);
        if (l.size > member.size) warnings.push_back(where + ": member " + l.path + ": size cut to 4294967295");
        stampmember(member, l.mtime, i < east.size() && east[i].mtime != l.mtime);
        members.push_back(std::move(member));
    }
    e.members = std::move(members);
    return true;
}

}   // namespace mkcat
