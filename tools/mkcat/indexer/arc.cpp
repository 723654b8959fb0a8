// .ARC archives: each member starts with a header, 1Ah and the method byte
// (0 ends the archive), the name in 13 bytes ending in NUL, the stored
// size, date, time and CRC, and (for every method but the first, which
// stores the member as it is) the original size; the stored bytes follow.
#include "mkcat/indexer/arc.h"

#include <cstdint>

#include "mkcat/indexer/fileid.h"
#include "mkcat/indexer/littleendian.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

namespace {

constexpr char kMarker = 0x1a;
constexpr size_t kNameBytes = 13;
constexpr size_t kOldHeader = 25;   // method 1: no original size
constexpr size_t kHeader = 29;
constexpr uint8_t kFirstInfoMethod = 20;   // information records, not members
constexpr uint8_t kLastStoredMethod = 2;   // the member's bytes as they are

// One header at `at`; the member (when it is one) and where the next
// header starts. An empty fault means the header was sound.
struct Header {
    uint8_t method = 0;
    Entry member;
    uint64_t stored_at = 0;   // where the member's stored bytes start
    uint32_t stored = 0;
    uint64_t next = 0;
};

std::string headerfault(const View& v, uint64_t at, Header& h) {
    char header[kHeader];
    std::string_view b(header, v.read(at, header, kHeader));
    if (b.size() < 2) return "no end marker";
    if (b[0] != kMarker) return "no header marker at offset " + std::to_string(at);
    h.method = static_cast<uint8_t>(b[1]);
    if (h.method == 0) return "";
    size_t length = h.method == 1 ? kOldHeader : kHeader;
    if (length > b.size()) return "header cut short at offset " + std::to_string(at);
    std::string_view field = b.substr(2, kNameBytes);
    size_t end = field.find('\0');
    if (end == std::string_view::npos || !splitname(field.substr(0, end), h.member)) {
        return "bad member name at offset " + std::to_string(at);
    }
    uint32_t stored = le32(b, 15);
    h.member.date = le16(b, 19);
    h.member.time = le16(b, 21);
    h.member.size = h.method == 1 ? stored : le32(b, 25);
    if (stored > v.size - at - length) return "member " + std::string(field.substr(0, end)) + " cut short";
    h.stored_at = at + length;
    h.stored = stored;
    h.next = at + length + stored;
    return "";
}

}   // namespace

bool readarc(const View& bytes, Entry& e, std::string& fault, std::string* fileid) {
    std::vector<Entry> members;
    for (uint64_t at = 0;;) {
        Header h;
        fault = headerfault(bytes, at, h);
        if (!fault.empty()) return false;
        if (h.method == 0) break;
        if (h.method < kFirstInfoMethod) members.push_back(h.member);
        if (fileid != nullptr && h.method <= kLastStoredMethod && isfileid(fullname(h.member))) {
            *fileid = viewbytes(bytes, h.stored_at, std::min<size_t>(h.stored, kFileIdBytes));
        }
        at = h.next;
    }
    e.members = std::move(members);
    return true;
}

}   // namespace mkcat
