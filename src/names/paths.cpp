#include "names/paths.h"

#include <cstring>

namespace {

constexpr int kDirChars = 62;   // component characters stop here
constexpr int kDirMax = 64;     // separators may still fill up to here
constexpr int kComponent = 8;
constexpr int kName = 8;
constexpr int kExt = 4;   // the dot and three characters

// A merged path takes the longest of each component.
static_assert(kPathBuf >= 2 + kDirMax + kName + kExt + 1);

bool separator(char c) { return c == '\\' || c == '/'; }

bool has_separator(const char* s) { return std::strpbrk(s, "\\/") != nullptr; }

// Copies one directory component and its separator; returns what follows.
const char* takecomponent(const char* s, char* dir, int& len) {
    for (int kept = 0; !separator(*s); ++s, ++kept) {
        if (kept < kComponent && len < kDirChars) dir[len++] = *s;
    }
    if (len < kDirMax) dir[len++] = *s;
    dir[len] = '\0';
    return s + 1;
}

// Copies up to `max` characters of s, stopping at `stop`; returns the end.
const char* copyupto(const char* s, char stop, char* out, int max) {
    int n = 0;
    for (; *s != '\0' && *s != stop; ++s) {
        if (n < max) out[n++] = *s;
    }
    out[n] = '\0';
    return s;
}

}   // namespace

void splitpath(const char* path, PathParts* parts) {
    *parts = PathParts{};
    if (path[0] != '\0' && path[1] == ':') {
        parts->drive[0] = path[0];
        parts->drive[1] = ':';
        path += 2;
    }
    int len = 0;
    while (has_separator(path)) path = takecomponent(path, parts->dir, len);
    const char* dot = copyupto(path, '.', parts->name, kName);
    copyupto(dot, '\0', parts->ext, kExt);
}

char* mergepath(const char* primary, const char* fallback, char* out) {
    PathParts p;
    PathParts f;
    splitpath(primary, &p);
    splitpath(fallback, &f);
    out[0] = '\0';
    std::strcat(out, p.drive[0] != '\0' ? p.drive : f.drive);
    std::strcat(out, p.dir[0] != '\0' ? p.dir : f.dir);
    std::strcat(out, p.name[0] != '\0' ? p.name : f.name);
    std::strcat(out, p.ext[0] != '\0' ? p.ext : f.ext);
    return out;
}

CoreStr makename(const char* first, const char* second, const char* def) {
    if (first == nullptr) first = second;
    if (second == nullptr) second = first;
    if (first == nullptr) first = second = def;
    char candidates[kPathBuf];
    char result[kPathBuf];
    mergepath(first, second, candidates);
    mergepath(candidates, def, result);
    return core_strdup(result);
}
