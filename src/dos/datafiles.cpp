// The installed data folders and the files in them.
#include "dos/datafiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "dos/textstream.h"

namespace {

// When not empty, this list replaces the installed folders altogether.
std::vector<std::string> chosen;   // tests only

// The folder beside the running executable; "" when it cannot be told.
std::string beside_executable() {
    char exe[4096];
    // readlink writes no terminator, so the string below is built from the length it returns.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    std::filesystem::path bin = std::filesystem::path(std::string(exe, static_cast<size_t>(n))).parent_path();
    // For /opt/x/bin/prog this gives /opt/x/share/talbrick. The ".." is resolved in the text
    // alone, without looking at the disk.
    return (bin / ".." / "share" / "talbrick").lexically_normal().string();
}

bool is_regular(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}   // namespace

std::vector<std::string> dos_datafolders() {
    if (!chosen.empty()) return chosen;
    std::vector<std::string> folders;
    for (std::string folder : {beside_executable(), std::string(TALBRICK_DATADIR)}) {
        // Compares the spelling only, which is why the first folder is normalised beforehand.
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

FILE* dos_opendata(const char* name, std::string* path) {
    for (const std::string& folder : dos_datafolders()) {
        std::string candidate = folder + "/" + name;
        // A directory can be opened for reading on Linux, so the kind is checked before fopen.
        if (!is_regular(candidate)) continue;
        FILE* host = std::fopen(candidate.c_str(), "rb");
        // A file that cannot be opened does not end the search; the next folder gets its turn.
        if (host == nullptr) continue;
        *path = candidate;
        return host_stream(host, false, true, HostKind::kFile);
    }
    return nullptr;
}

void dos_setdatafolders(std::vector<std::string> folders) { chosen = std::move(folders); }
