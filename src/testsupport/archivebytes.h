// Archives written byte by byte, for the tests and the fuzz corpus of
// mkcat's archive readers: members stored as they are, every check the
// readers make filled in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace indexbytes {

inline std::string le16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
inline std::string le32(uint32_t v) { return le16(static_cast<uint16_t>(v)) + le16(static_cast<uint16_t>(v >> 16)); }

// The checks of LZH headers (CRC-16 with the polynomial A001h, reflected)
// and RAR headers (the low half of a CRC-32).
inline uint16_t crc16(const std::string& bytes) {
    uint16_t crc = 0;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<uint16_t>(crc & 1 ? crc >> 1 ^ 0xa001 : crc >> 1);
    }
    return crc;
}
inline uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffff;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xedb88320 : crc >> 1;
    }
    return ~crc;
}

// The two bytes before an LZH header of level 0 or 1: its size and sum.
inline std::string lzhsized(const std::string& after) {
    uint8_t sum = 0;
    for (unsigned char c : after) sum = static_cast<uint8_t>(sum + c);
    return std::string{static_cast<char>(after.size()), static_cast<char>(sum)} + after;
}

// An LZH member stored as it is (-lh0-) with a header of level 0: the DOS
// date and time, the path with backslashes, in the PC character set. With
// `unixtime`, the extension that LHa for UNIX writes after it: 'U', a minor
// version, the UNIX time, mode, user and group.
inline std::string lzh0member(const std::string& path, const std::string& data, uint16_t date, uint16_t time,
                              std::optional<uint32_t> unixtime = std::nullopt) {
    uint32_t size = static_cast<uint32_t>(data.size());
    std::string after = "-lh0-" + le32(size) + le32(size) + le16(time) + le16(date) + "\x20" + '\0' +
                        static_cast<char>(path.size()) + path + le16(crc16(data));
    if (unixtime) after += std::string("U\0", 2) + le32(*unixtime) + le16(0100644) + le16(1000) + le16(1000);
    return lzhsized(after) + data;
}

// An LZH member stored as it is with a header of level 1 written on UNIX:
// the DOS date and time in the header, the UNIX time in an extended header
// (type 54h) after it.
inline std::string lzh1member(const std::string& name, const std::string& data, uint16_t date, uint16_t time,
                              uint32_t unixtime) {
    // The header ends in the size of the extended header after it, which
    // counts those two bytes; a size of 0 ends the extended headers.
    std::string extended = "\x54" + le32(unixtime);
    uint16_t extsize = static_cast<uint16_t>(2 + extended.size());
    uint32_t size = static_cast<uint32_t>(data.size());
    std::string after = "-lh0-" + le32(size + extsize) + le32(size) + le16(time) + le16(date) + "\x20\x01" +
                        static_cast<char>(name.size()) + name + le16(crc16(data)) + "U" + le16(extsize);
    return lzhsized(after) + extended + le16(0) + data;
}

// An LZH member stored as it is with a header of level 2: the time in UTC
// seconds, the name and folder ("SUB" or "") in extended headers, and the
// header's CRC in its own.
inline std::string lzh2member(const std::string& folder, const std::string& name, const std::string& data,
                              uint32_t utc) {
    auto extended = [](char type, const std::string& field) {
        return le16(static_cast<uint16_t>(3 + field.size())) + type + field;
    };
    std::string extensions = extended('\0', le16(0)) + extended('\1', name);
    if (!folder.empty()) extensions += extended('\2', folder + '\xff');
    uint32_t size = static_cast<uint32_t>(data.size());
    uint16_t length = static_cast<uint16_t>(24 + extensions.size() + 2);
    std::string header = le16(length) + "-lh0-" + le32(size) + le32(size) + le32(utc) + "\x20\x02" + le16(crc16(data)) +
                         "M" + extensions + le16(0);
    header.replace(27, 2, le16(crc16(header)));   // the CRC field of the first extended header
    return header + data;
}
inline std::string lzhend() { return std::string(1, '\0'); }

// A RAR archive (the format of version 2) of members stored as they are,
// each with its DOS date and time, under a main header.
inline std::string rarblock(char type, uint16_t flags, const std::string& fields) {
    std::string block = type + le16(flags) + le16(static_cast<uint16_t>(7 + fields.size())) + fields;
    return le16(static_cast<uint16_t>(crc32(block))) + block;
}
inline std::string rarstart() {
    return "Rar!\x1a\x07" + std::string(1, '\0') + rarblock('\x73', 0, std::string(6, '\0'));
}
inline std::string rarmember(const std::string& path, const std::string& data, uint16_t date, uint16_t time) {
    uint32_t size = static_cast<uint32_t>(data.size());
    std::string fields = le32(size) + le32(size) + '\0' + le32(crc32(data)) + le16(time) + le16(date) + "\x14\x30" +
                         le16(static_cast<uint16_t>(path.size())) + le32(0x20) + path;
    return rarblock('\x74', 0x8000, fields) + data;
}

// A RAR 5 archive of members stored as they are, written after the format's
// published description: the signature, then blocks of a CRC-32, a size
// and type in variable-length numbers (7 bits a byte, low first), flags
// and fields; a main header, each file header (written on Windows: DOS
// attributes, a UTF-8 name, UNIX time, CRC-32 of the data) followed by its
// data, and the end header.
inline std::string rar5number(uint64_t v) {
    std::string out;
    for (; v >= 0x80; v >>= 7) out += static_cast<char>((v & 0x7f) | 0x80);
    return out + static_cast<char>(v);
}
inline std::string rar5block(uint64_t type, uint64_t flags, const std::string& fields) {
    std::string body = rar5number(type) + rar5number(flags) + fields;
    std::string sized = rar5number(body.size()) + body;
    return le32(crc32(sized)) + sized;
}
inline std::string rar5start() { return std::string("Rar!\x1a\x07\x01\x00", 8) + rar5block(1, 0, rar5number(0)); }
inline std::string rar5member(const std::string& path, const std::string& data, uint32_t utc) {
    constexpr uint64_t kHasData = 0x2, kHasTime = 0x2, kHasCrc = 0x4, kWindows = 0, kArchiveBit = 0x20;
    std::string fields = rar5number(data.size()) + rar5number(kHasTime | kHasCrc) + rar5number(data.size()) +
                         rar5number(kArchiveBit) + le32(utc) + le32(crc32(data)) + rar5number(0) +
                         rar5number(kWindows) + rar5number(path.size()) + path;
    return rar5block(2, kHasData, fields) + data;
}
inline std::string rar5end() { return rar5block(5, 0, rar5number(0)); }

// A ZIP of members stored as they are, with their DOS dates and times:
// each member's local header and bytes, then the central directory.
struct ZipMember {
    std::string path, data;
    uint16_t date, time;
};
inline std::string zipstored(const std::vector<ZipMember>& members) {
    std::string local, central;
    for (const ZipMember& m : members) {
        uint32_t size = static_cast<uint32_t>(m.data.size());
        std::string common = le16(0) + le16(0) + le16(m.time) + le16(m.date) + le32(crc32(m.data)) + le32(size) +
                             le32(size) + le16(static_cast<uint16_t>(m.path.size())) + le16(0);
        central += "PK\1\2" + le16(20) + le16(20) + common + le16(0) + le16(0) + le16(0) + le32(0) +
                   le32(static_cast<uint32_t>(local.size())) + m.path;
        local += "PK\3\4" + le16(20) + common + m.path + m.data;
    }
    uint16_t n = static_cast<uint16_t>(members.size());
    return local + central + "PK\5\6" + le32(0) + le16(n) + le16(n) + le32(static_cast<uint32_t>(central.size())) +
           le32(static_cast<uint32_t>(local.size())) + le16(0);
}

}   // namespace indexbytes
