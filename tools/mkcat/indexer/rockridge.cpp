// mkcat index: Rock Ridge continuation areas of a CD image (rockridge.h).
// A directory record holds its length, its extent and data length
// (little-endian halves of both-endian fields), its flags, its name and
// then its System Use entries: two signature bytes, a length, a version
// and data. A CE entry names the sector, offset and length of the area
// where the entries go on.
#include "mkcat/indexer/rockridge.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mkcat/indexer/littleendian.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr uint64_t kSector = 2048, kFirstDescriptor = 16;
constexpr size_t kRootAt = 156, kRecordMin = 34, kEntryMin = 4, kContinuation = 28;
constexpr uint8_t kDirectoryFlag = 0x02, kTerminator = 255;

struct Extent {
    uint64_t at, size;
};

// The bytes at `at`, fewer where the image ends.
std::string some(const View& v, uint64_t at, uint64_t n) {
    std::string out(static_cast<size_t>(std::min<uint64_t>(n, v.size - std::min(at, v.size))), '\0');
    out.resize(v.read(at, out.data(), out.size()));
    return out;
}

struct Walk {
    const View& cd;
    std::map<uint64_t, size_t> areas;   // continuation area -> the chain that passed it
    size_t chains = 0;
};

// Follows the chain of continuation areas from the entries `entries`.
void follow(Walk& w, std::string entries) {
    size_t chain = ++w.chains;
    for (;;) {
        Extent next{0, 0};
        for (size_t at = 0; at + kEntryMin <= entries.size();) {
            size_t length = static_cast<uint8_t>(entries[at + 2]);
            if (length < kEntryMin || at + length > entries.size()) break;
            if (entries.compare(at, 2, "CE") == 0 && length >= kContinuation) {
                next = Extent{le32(entries, at + 4) * kSector + le32(entries, at + 12), le32(entries, at + 20)};
            }
            at += length;
        }
        if (next.size == 0) return;
        auto [seen, fresh] = w.areas.emplace(next.at, chain);
        if (!fresh && seen->second == chain) {
            throw Error("damaged CD image: Rock Ridge continuation areas run in a loop at sector " +
                        std::to_string(next.at / kSector));
        }
        if (!fresh) return;                                            // followed from there before
        entries = some(w.cd, next.at, std::min(next.size, kSector));   // an area lies in one sector
    }
}

// The records of one sector of a directory: their continuation areas
// followed, the subdirectories into `subdirs`.
void walksector(Walk& w, const std::string& d, std::vector<Extent>& subdirs) {
    for (size_t at = 0; at < d.size();) {
        size_t length = static_cast<uint8_t>(d[at]);
        if (length < kRecordMin || at + length > d.size()) return;   // 0 ends the sector's records
        std::string r = d.substr(at, length);
        size_t name = static_cast<uint8_t>(r[32]), entries = 33 + name + (name % 2 == 0 ? 1 : 0);
        bool self = name == 1 && (r[33] == 0 || r[33] == 1);
        if ((r[25] & kDirectoryFlag) && !self) subdirs.push_back(Extent{le32(r, 2) * kSector, le32(r, 10)});
        if (entries < length) follow(w, r.substr(entries));
        at += length;
    }
}

}   // namespace

void checkcontinuations(const View& cd) {
    Walk w{cd, {}, 0};
    std::set<uint64_t> walked;   // sectors of directories, each walked once
    std::vector<Extent> pending;
    for (uint64_t at = kFirstDescriptor * kSector;; at += kSector) {
        std::string d = some(cd, at, kSector);
        if (d.size() < kSector || d.compare(1, 5, "CD001") != 0 || static_cast<uint8_t>(d[0]) == kTerminator) break;
        if (d[0] == 1 || d[0] == 2) pending.push_back(Extent{le32(d, kRootAt + 2) * kSector, le32(d, kRootAt + 10)});
    }
    while (!pending.empty()) {
        Extent dir = pending.back();
        pending.pop_back();
        for (uint64_t at = dir.at; at < dir.at + dir.size && at < cd.size && walked.insert(at).second; at += kSector) {
            walksector(w, some(cd, at, kSector), pending);
        }
    }
}

}   // namespace mkcat
