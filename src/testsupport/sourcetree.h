// Files of the source tree that tests read: expected reports and the
// example catalogue. The build names the tree's root.
#pragma once

#include <filesystem>
#include <string>

inline std::filesystem::path sourcefile(const std::string& relative) {
    return std::filesystem::path(TALBRICK_SOURCE_DIR) / relative;
}
