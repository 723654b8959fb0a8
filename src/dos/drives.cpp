// Drive letters on host directories (TALBRICK_DRIVES), the current drive,
// disk reset and the absolute disk read that tells whether a disk is there.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "dos/drives.h"

namespace {

constexpr unsigned kDriveNotReady = 0x8002;
constexpr int kSectorSize = 512;

struct DriveMap {
    bool loaded = false;
    std::optional<std::string> roots[kDriveCount];
    std::string fault;   // the first entry that is not "L=path"
};

DriveMap drives;

std::string without_trailing_separator(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// One "L=path" entry, blanks around its parts allowed; an empty entry is
// nothing, anything else is noted as the map's fault and left out.
void add_entry(std::string_view entry) {
    entry = trimmed(entry);
    if (entry.empty()) return;
    size_t equals = entry.find('=');
    std::string_view letter = trimmed(entry.substr(0, equals));
    std::string_view path = equals == std::string_view::npos ? "" : trimmed(entry.substr(equals + 1));
    int drive = letter.size() == 1 ? drive_index(letter[0]) : -1;
    if (drive < 0 || path.empty()) {
        if (drives.fault.empty()) drives.fault = entry;
        return;
    }
    drives.roots[drive] = without_trailing_separator(path);
}

void load_map(const char* map) {
    drives = DriveMap{};
    drives.loaded = true;
    if (map == nullptr) {
        drives.roots[kDriveC].emplace(1, '/');
        return;
    }
    std::string_view rest(map);
    while (!rest.empty()) {
        size_t end = rest.find(';');
        add_entry(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}

}   // namespace

int drive_index(char letter) {
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    return -1;
}

const std::string* drive_root(int drive) {
    if (!drives.loaded) load_map(std::getenv("TALBRICK_DRIVES"));
    if (drive < 0 || drive >= kDriveCount || !drives.roots[drive]) return nullptr;
    return &*drives.roots[drive];
}

void dos_setdrivemap(const char* map) { load_map(map); }

void dos_resetdrives() { drives.loaded = false; }

std::string dos_drivemap_fault() {
    if (!drives.loaded) load_map(std::getenv("TALBRICK_DRIVES"));
    return drives.fault;
}

std::string dos_drivefolder(int drive) {
    const std::string* root = drive_root(drive);
    return root != nullptr ? *root : "";
}

std::string dos_drivemap() {
    std::string map;
    for (int drive = 0; drive < kDriveCount; ++drive) {
        const std::string* root = drive_root(drive);
        if (root == nullptr) continue;
        if (!map.empty()) map += ';';
        map += static_cast<char>('A' + drive) + ("=" + *root);
    }
    return map;
}

void dos_diskreset() { std::fflush(nullptr); }

int dos_getdrive() { return kDriveC; }

unsigned dos_absread(int drive, int count, int /*sector*/, void* buf) {
    const std::string* root = drive_root(drive);
    if (root == nullptr) return kDriveNotReady;
    DIR* dir = opendir(root->c_str());
    if (dir == nullptr) return kDriveNotReady;
    closedir(dir);
    // There is no sector behind a host directory; the caller gets zeros.
    std::memset(buf, 0, static_cast<size_t>(count) * kSectorSize);
    return 0;
}
