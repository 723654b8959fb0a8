// A catalogue drawn from fuzz input that is valid by construction: counts
// and indices are biased into the tables (now and then one points past
// them, as a damaged file may), names come from small alphabets so that
// patterns typed later match some of them, and every text reads back as
// written. With the names drawn, for the answers of the dialogs.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "mkcat/language/description.h"

struct DrawnCatalogue {
    mkcat::Catalogue cat;
    std::vector<std::string> volumes, dirs, files, texts;   // files as NAME.EXT
};

namespace drawn {

inline std::string word(FuzzedDataProvider& in, const char* alphabet, size_t most) {
    std::string alpha = alphabet;
    size_t n = in.ConsumeIntegralInRange<size_t>(1, most);
    std::string w;
    for (size_t k = 0; k < n; ++k) w += alpha[in.ConsumeIntegralInRange<size_t>(0, alpha.size() - 1)];
    return w;
}

// An index below `count` mostly, any value now and then.
inline uint16_t index(FuzzedDataProvider& in, size_t count) {
    if (count == 0 || in.ConsumeIntegralInRange(0, 15) == 0) return in.ConsumeIntegral<uint16_t>() & 0x7fff;
    return in.ConsumeIntegralInRange<uint16_t>(0, static_cast<uint16_t>(count - 1));
}

// A packed date in the calendar mostly (months 13 to 15 and day 0 too).
inline uint16_t date(FuzzedDataProvider& in) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.ConsumeIntegral<uint16_t>();
    auto year = in.ConsumeIntegralInRange<uint16_t>(0, 40);
    auto month = in.ConsumeIntegralInRange<uint16_t>(1, 12);
    auto day = in.ConsumeIntegralInRange<uint16_t>(1, 28);
    return static_cast<uint16_t>(year << 9 | month << 5 | day);
}

inline uint32_t size(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: return in.ConsumeIntegral<uint32_t>();
        case 1: return in.ConsumeIntegralInRange<uint32_t>(0, 999);
        default: return in.ConsumeIntegralInRange<uint32_t>(0, 2'000'000);
    }
}

// A comment or category: none, one of the texts so far, or a new one.
inline mkcat::TextField text(FuzzedDataProvider& in, std::vector<std::string>& texts) {
    int pick = in.ConsumeIntegralInRange(0, 3);
    if (pick == 0) return {};
    if (pick == 1 && !texts.empty()) return {texts[in.ConsumeIntegralInRange<size_t>(0, texts.size() - 1)], {}};
    texts.push_back(word(in, "ABC DE*?-1\x7f\x01\t", 30));
    return {texts.back(), {}};
}

inline void disks(FuzzedDataProvider& in, DrawnCatalogue& d) {
    size_t n = in.ConsumeIntegralInRange<size_t>(1, 6);
    for (size_t k = 0; k < n; ++k) {
        mkcat::Disk disk;
        disk.volume = in.ConsumeBool() ? word(in, "WORKGAME12 ", 11) : word(in, "AB\xb3\xc4\x01 *?", 11);
        disk.total = size(in);
        disk.free = size(in);
        disk.indexed = date(in);
        disk.boot = in.ConsumeBool() ? 'Y' : 'N';
        d.volumes.push_back(disk.volume);
        d.cat.disks.push_back(disk);
    }
}

inline void dirs(FuzzedDataProvider& in, DrawnCatalogue& d) {
    d.dirs.push_back("\\");
    size_t n = in.ConsumeIntegralInRange<size_t>(0, 6);
    for (size_t k = 0; k < n; ++k) {
        std::string parent = d.dirs[in.ConsumeIntegralInRange<size_t>(0, d.dirs.size() - 1)];
        std::string name = (parent == "\\" ? "\\" : parent + "\\") + word(in, "DOSUTIL", 8);
        d.dirs.push_back(name);
        d.cat.dirs.push_back({in.ConsumeIntegral<uint16_t>(), name});
    }
}

// An ordinary file, an .ARC file, a member of the last one, or a comment
// record of a disk or a subdirectory.
inline mkcat::File file(FuzzedDataProvider& in, DrawnCatalogue& d, std::optional<uint16_t>* arc) {
    mkcat::File f;
    int kind = in.ConsumeIntegralInRange(0, 9);
    if (kind == 0) {   // comment record: no name
        f.disk = index(in, d.volumes.size());
        f.dir = in.ConsumeBool() ? 0 : index(in, d.dirs.size());
        f.comment = text(in, d.texts);
        f.category = text(in, d.texts);
        return f;
    }
    f.name = word(in, "ABCDE1_", 8);
    const char* exts[] = {"", "COM", "EXE", "ARC", "TXT", "ZIP", "C"};
    f.ext = exts[in.ConsumeIntegralInRange<size_t>(0, std::size(exts) - 1)];
    f.date = date(in);
    f.time = in.ConsumeIntegral<uint16_t>();
    f.size = size(in);
    f.comment = text(in, d.texts);
    f.category = text(in, d.texts);
    if (kind <= 3 && *arc) {   // a member: bit 15 of disk, dir its container
        f.disk = static_cast<uint16_t>(0x8000 | index(in, d.volumes.size()));
        f.dir = **arc;
    } else {
        f.disk = index(in, d.volumes.size());
        f.dir = index(in, d.dirs.size());
        if (f.ext == "ARC" || f.ext == "ZIP") *arc = static_cast<uint16_t>(d.cat.files.size());
    }
    d.files.push_back(f.ext.empty() ? f.name : f.name + "." + f.ext);
    return f;
}

// The disks' counts of files and subdirectories, as the indexer stores them.
inline void counts(DrawnCatalogue& d) {
    for (mkcat::Disk& disk : d.cat.disks) {
        disk.nfiles = 0;
        disk.ndirs = 0;
    }
    for (const mkcat::File& f : d.cat.files) {
        uint16_t disk = f.disk & 0x7fff;
        if (f.name.empty() || (f.disk & 0x8000) != 0 || disk >= d.cat.disks.size()) continue;
        ++*d.cat.disks[disk].nfiles;
    }
}

}   // namespace drawn

inline DrawnCatalogue drawcatalogue(FuzzedDataProvider& in) {
    DrawnCatalogue d;
    drawn::disks(in, d);
    drawn::dirs(in, d);
    size_t n = in.ConsumeIntegralInRange<size_t>(0, 48);
    std::optional<uint16_t> arc;
    for (size_t k = 0; k < n && in.remaining_bytes() > 0; ++k) d.cat.files.push_back(drawn::file(in, d, &arc));
    drawn::counts(d);
    return d;
}
