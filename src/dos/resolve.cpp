// DOS names to host paths, component by component as DOS would find them:
// an exact match, else a case-insensitive one, else the first entry, in
// sorted order, that the name routines cut to the same short form. So a name
// that they cut and upper-cased still finds its long, lower-case host file.
#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "dos/drives.h"
#include "dos/resolve.h"

namespace {

using Parts = std::vector<std::string>;

bool is_separator(char c) { return c == '\\' || c == '/'; }

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// A directory on the way they cut to its first 8 characters, dots and all.
std::string directory_form(std::string_view name) { return upper(name.substr(0, 8)); }

std::string join(const std::string& root, const Parts& parts) {
    std::string path = root;
    for (const std::string& part : parts) {
        if (path.empty() || path.back() != '/') path += '/';
        path += part;
    }
    return path;
}

Parts sorted_entries(const std::string& dir) {
    Parts names;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return names;
    while (const dirent* e = readdir(d)) {
        std::string_view n(e->d_name);
        if (n != "." && n != "..") names.emplace_back(n);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// The host entry of `dir` that DOS would take for `component` (a directory
// on the way to the name when `on_the_way`); the component as given when
// nothing matches (a new file gets that name).
std::string match_component(const std::string& dir, const std::string& component, bool on_the_way) {
    struct stat st;
    std::string exact = join(dir, {component});
    if (lstat(exact.c_str(), &st) == 0) return component;
    Parts entries = sorted_entries(dir);
    std::string wanted = upper(component);
    for (const std::string& e : entries) {
        if (upper(e) == wanted) return e;
    }
    std::string short_wanted = dos_shortname(component);
    std::string directory_wanted = directory_form(component);
    for (const std::string& e : entries) {
        if (dos_shortname(e) == short_wanted) return e;
        if (on_the_way && directory_form(e) == directory_wanted) return e;
    }
    return component;
}

Parts split_host(std::string_view path) {
    Parts parts;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The drive's working directory below its root: the process's working
// directory when it lies on the drive, else the root itself.
Parts working_parts(const std::string& root) {
    char cwd[PATH_MAX];
    char real_root[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr || realpath(root.c_str(), real_root) == nullptr) {
        return {};
    }
    std::string_view here(cwd), base(real_root);
    if (base == "/") return split_host(here);
    if (here.size() < base.size() || here.substr(0, base.size()) != base) return {};
    if (here.size() > base.size() && here[base.size()] != '/') return {};
    return split_host(here.substr(base.size()));
}

}   // namespace

std::string dos_shortname(std::string_view name) {
    size_t dot = name.find('.');
    if (dot == std::string_view::npos) return upper(name.substr(0, 8));
    std::string ext = upper(name.substr(dot + 1, 3));
    std::string base = upper(name.substr(0, std::min<size_t>(dot, 8)));
    return ext.empty() ? base : base + "." + ext;
}

std::string dos_hostpath(const char* name) {
    std::string_view rest(name);
    int drive = dos_getdrive();
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = drive_index(rest[0]);
        rest.remove_prefix(2);
    }
    const std::string* root = drive_root(drive);
    if (root == nullptr) return "";
    Parts parts;
    if (rest.empty() || !is_separator(rest[0])) parts = working_parts(*root);
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = start;
        while (end < rest.size() && !is_separator(rest[end])) ++end;
        std::string component(rest.substr(start, end - start));
        if (component == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!component.empty() && component != ".") {
            bool on_the_way = end < rest.size();
            parts.push_back(match_component(join(*root, parts), component, on_the_way));
        }
        start = end + 1;
    }
    return join(*root, parts);
}
