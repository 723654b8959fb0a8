// mkcat index: the DOS date and time of a member from its archive's own
// headers (dosstamp.h). Every offset is checked against the view; a header
// that is not where it should be gives no stamp.
#include "mkcat/indexer/dosstamp.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "mkcat/indexer/littleendian.h"

namespace mkcat {

namespace {

constexpr size_t kEndRecord = 22, kMostComment = 65535;
constexpr size_t kCentralHeader = 46;
constexpr uint16_t kExtendedTime = 0x5455, kUnixOld = 0x5855;

// The bytes at `at`, fewer where the view ends.
std::string some(const View& v, uint64_t at, size_t n) {
    std::string out(n, '\0');
    out.resize(v.read(at, out.data(), n));
    return out;
}

// Whether the extra field holds a time the library takes as UTC.
bool utcextra(std::string_view extra) {
    for (size_t at = 0; at + 4 <= extra.size();) {
        uint16_t id = le16(extra, at), size = le16(extra, at + 2);
        std::string_view data = extra.substr(at + 4, std::min<size_t>(size, extra.size() - at - 4));
        if (id == kExtendedTime && data.size() >= 5 && (data[0] & 1)) return true;
        if (id == kUnixOld && data.size() >= 8) return true;
        at += 4 + size;
    }
    return false;
}

// The central directory, as its end record places it (read at once: it
// is the archive's table of members, no larger than the file), and how
// many entries it has.
bool centraldirectory(const View& zip, std::string& directory, uint64_t& entries) {
    uint64_t from = zip.size > kEndRecord + kMostComment ? zip.size - kEndRecord - kMostComment : 0;
    std::string tail = some(zip, from, static_cast<size_t>(zip.size - from));
    size_t at = tail.rfind("PK\5\6");
    if (at == std::string::npos || at + kEndRecord > tail.size()) return false;
    entries = le16(tail, at + 10);
    uint64_t start = le32(tail, at + 16), size = le32(tail, at + 12);
    if (start > zip.size || size > zip.size - start) return false;
    directory = some(zip, start, static_cast<size_t>(size));
    return true;
}

}   // namespace

std::vector<DosStamp> zipstamps(const View& zip) {
    std::string d;
    uint64_t entries = 0;
    if (!centraldirectory(zip, d, entries)) return {};
    std::vector<std::pair<uint32_t, DosStamp>> found;   // by local header offset
    for (size_t at = 0; found.size() < entries;) {
        if (at + kCentralHeader > d.size() || d.compare(at, 4, "PK\1\2") != 0) return {};
        uint16_t name = le16(d, at + 28), extra = le16(d, at + 30), comment = le16(d, at + 32);
        size_t next = at + kCentralHeader + name + extra + comment;
        if (next > d.size()) return {};
        std::string_view fields = std::string_view(d).substr(at + kCentralHeader + name, extra);
        found.emplace_back(le32(d, at + 42),
                           DosStamp{!utcextra(fields), le16(d, at + 14), le16(d, at + 12), le32(d, at + 24)});
        at = next;
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DosStamp> stamps;
    for (const auto& [offset, s] : found) stamps.push_back(s);
    return stamps;
}

DosStamp ziplocalstamp(const View& zip, uint64_t at) {
    constexpr size_t kLocalHeader = 30;
    std::string h = some(zip, at, kLocalHeader);
    if (h.size() < kLocalHeader || h.compare(0, 4, "PK\3\4") != 0) return {};
    uint16_t name = le16(h, 26), extra = le16(h, 28);
    return DosStamp{!utcextra(some(zip, at + kLocalHeader + name, extra)), le16(h, 12), le16(h, 10)};
}

std::vector<DosStamp> cabstamps(const View& cab) {
    constexpr size_t kHeader = 36, kFileEntry = 16, kMostName = 256;
    std::string h = some(cab, 0, kHeader);
    if (h.size() < kHeader || h.compare(0, 4, "MSCF") != 0) return {};
    uint64_t at = le32(h, 16);
    std::vector<DosStamp> stamps;
    for (uint16_t n = le16(h, 28); n > 0; --n) {
        std::string f = some(cab, at, kFileEntry + kMostName);
        size_t end = f.find('\0', kFileEntry);
        if (f.size() < kFileEntry || end == std::string::npos) return {};
        stamps.push_back(DosStamp{true, le16(f, 10), le16(f, 12), le32(f, 0)});
        at += end + 1;
    }
    return stamps;
}

DosStamp lzhstamp(const View& lzh, uint64_t at) {
    std::string h = some(lzh, at, 21);
    if (h.size() < 21 || h[2] != '-' || h[6] != '-' || (h[20] != 0 && h[20] != 1)) return {};
    return DosStamp{true, le16(h, 17), le16(h, 15)};
}

DosStamp rarstamp(const View& rar, uint64_t at) {
    constexpr uint8_t kFile = 0x74;
    constexpr uint16_t kLongBlock = 0x8000;
    while (at < rar.size) {
        std::string h = some(rar, at, 24);
        if (h.size() < 7) return {};
        uint64_t size = le16(h, 5);
        if (static_cast<uint8_t>(h[2]) == kFile)
            return h.size() < 24 ? DosStamp{} : DosStamp{true, le16(h, 22), le16(h, 20)};
        if ((le16(h, 3) & kLongBlock) && h.size() >= 11) size += le32(h, 7);
        if (size < 7) return {};
        at += size;
    }
    return {};
}

}   // namespace mkcat
